#pragma once

#include "engine/DomainLabel.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <QString>
#include <QStringView>
#include <vector>

// A candidate name of a generation, given as the cleaned pieces it is made of, and its keyword
// form as the pieces of that. The pieces are put together only for a name that is stored, so
// that a refused candidate costs what its pieces are, not what its length is. The pieces are
// views: what they show must outlive the candidate.
class CandidateName {
public:
    static constexpr int kMostPieces = 4;
    struct Piece {
        Piece() = default;
        Piece(QStringView piece, qsizetype at = -1) : text(piece), keywordAt(at) {}
        Piece(const QString& piece) : text(piece) {}
        Piece(const char16_t* piece) : text(piece) {}
        QStringView text;
        // Where the text stands in the cleaned keyword, so that its fingerprint is found without
        // reading its characters; -1 when it is not read from there.
        qsizetype keywordAt = -1;
    };
    // Characters from..to-1 of the keyword k, as a piece of the keyword.
    static Piece KeywordPart(const DomainLabel::CleanedText& k, qsizetype from, qsizetype to) {
        return {k.Between(from, to), k.Between(0, from).size()};
    }

    explicit CandidateName(std::initializer_list<Piece> pieces,
                           std::initializer_list<QStringView> keywordForm = {});

    qsizetype size() const { return size_; }
    // Every reason why the name cannot be a domain name label; none when it can.
    DomainLabel::Faults Faults() const;
    QString Name() const;
    // The keyword form in lower case; empty when it has none.
    QString KeywordForm() const;

    const Piece* begin() const { return pieces_.data(); }
    const Piece* end() const { return pieces_.data() + count_; }

private:
    std::array<Piece, kMostPieces> pieces_;
    int count_ = 0;
    qsizetype size_ = 0;
    std::array<QStringView, 3> keywordForm_;
    int formCount_ = 0;
};

// The fingerprints of the names of one generation, all made from one cleaned keyword: the same
// name gives the same fingerprint, however it is made of pieces; two different names of one
// generation share one only by a chance far below one in 10^12, which counts as none. A piece of
// the keyword costs the same whatever its length.
class NameFingerprints {
public:
    struct Fingerprint {
        std::array<std::uint64_t, 2> value;
        qsizetype size;
        bool operator==(const Fingerprint&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Fingerprint& f) const { return f.value[0] ^ (f.value[1] << 1); }
    };

    explicit NameFingerprints(const QString& cleanedKeyword);
    Fingerprint Of(const CandidateName& name) const;

private:
    // The fingerprint of the keyword's first i characters, and the bases to the power i.
    std::vector<std::array<std::uint64_t, 2>> prefixes_;
    std::vector<std::array<std::uint64_t, 2>> powers_;
};
