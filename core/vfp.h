#pragma once

#include <QString>

// String and file utilities (field extraction, substrings, whole-file reads and writes), with
// an error state that, once set, stays. One object, made by App::Setup. Texts are searched
// without regard to letter case.
class vfp {
public:
    QString StrExtract(const QString& text, const QString& opening, const QString& closing) const;
    QString FileToStr(const QString& path);
    int StrToFile(const QString& text, const QString& path);
    QString Substr(const QString& text, int start) const;
    QString Substr(const QString& text, int start, int length) const;
    QString StrTran(const QString& text, const QString& search, const QString& replacement) const;
    QString StrTran(const QString& text, const QString& search) const;
    QString GetWordNum(const QString& text, int n) const;
    QString GetWordNum(const QString& text, int n, const QString& separator) const;
    int MessageBox(const QString& message, int notRead, const QString& title) const;
    int AT(const QString& search, const QString& text) const;
    bool File(const QString& path);
    QString Upper(const QString& text) const;
    QString Lower(const QString& text) const;

    bool HasError() const { return lError; }
    QString ErrorText() const { return cError; }

protected:
    void SetError(const QString& message);

private:
    bool lError = false;
    QString cError;
};
