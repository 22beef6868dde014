/*
 * Holds a candidate name as views of its pieces, checks it as a label, and gives it a fingerprint
 * by which equal names are recognised. The constructor drops empty pieces and sums the lengths, so
 * Faults can judge the name from its first piece, its last piece and the total. NameFingerprints
 * is built once per cleaned keyword and stores a polynomial hash for each prefix. Of then gets the
 * hash of a keyword piece by subtracting two prefixes, reads other pieces character by character,
 * and joins the results with Part. Name and KeywordForm build real strings.
 */
#include "engine/CandidateName.h"

#include <QtGlobal>

CandidateName::CandidateName(std::initializer_list<Piece> pieces,
                             std::initializer_list<QStringView> keywordForm) {
    // The arrays have a fixed size, so callers must keep to four name pieces and three keyword
    // form pieces.
    Q_ASSERT(pieces.size() <= kMostPieces && keywordForm.size() <= keywordForm_.size());
    for (const Piece& piece : pieces) {
        // With empty pieces left out, Faults can call front() on the first piece and back() on the
        // last without testing them.
        if (piece.text.isEmpty())
            continue;
        pieces_[count_++] = piece;
        size_ += piece.text.size();
    }
    for (const QStringView piece : keywordForm)
        keywordForm_[formCount_++] = piece;
}

DomainLabel::Faults CandidateName::Faults() const {
    using DomainLabel::Fault;
    if (count_ == 0)
        return Fault::Empty;
    DomainLabel::Faults faults;
    if (pieces_[0].text.front() == u'-' || pieces_[count_ - 1].text.back() == u'-')
        faults |= Fault::HyphenAtEdge;
    if (size_ > DomainLabel::kMaximumLength)
        faults |= Fault::TooLong;
    return faults;
}

QString CandidateName::Name() const {
    QString name;
    name.reserve(size_);
    for (const Piece& piece : *this)
        name.append(piece.text);
    return name;
}

QString CandidateName::KeywordForm() const {
    QString form;
    for (int i = 0; i < formCount_; ++i)
        form.append(keywordForm_[i]);
    return form.toLower();
}

namespace {

// Arithmetic modulo the prime 2^61 - 1, on two bases.
constexpr std::uint64_t kModulus = (std::uint64_t{1} << 61) - 1;
constexpr std::array<std::uint64_t, 2> kBases{0x1d2c3b4a59687ULL, 0x0f1e2d3c4b5a697ULL};

// Since 2^61 leaves remainder 1, the bits above the low 61 can be added to them: 2^61 + 5 folds to
// 5 + 1 = 6. For a product of two reduced numbers, two folds leave at most one subtraction.
std::uint64_t reduced(unsigned __int128 value) {
    const std::uint64_t folded =
        static_cast<std::uint64_t>(value & kModulus) + static_cast<std::uint64_t>(value >> 61);
    const std::uint64_t once = (folded & kModulus) + (folded >> 61);
    return once >= kModulus ? once - kModulus : once;
}

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
    return reduced(static_cast<unsigned __int128>(a) * b);
}

std::uint64_t plus(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t sum = a + b;
    return sum >= kModulus ? sum - kModulus : sum;
}

std::uint64_t minus(std::uint64_t a, std::uint64_t b) {
    return a >= b ? a - b : a + kModulus - b;
}

// What a text's fingerprint is: its value on each base, and each base to the power of its length.
struct Part {
    std::array<std::uint64_t, 2> value{0, 0};
    std::array<std::uint64_t, 2> power{1, 1};

    void Append(const Part& next) {
        for (int b = 0; b < 2; ++b) {
            // Shifts the text so far left by the length of the next one: "ab" followed by "c" is
            // value("ab") * base + value("c").
            value[b] = plus(times(value[b], next.power[b]), next.value[b]);
            power[b] = times(power[b], next.power[b]);
        }
    }
    void Append(QChar c) {
        for (int b = 0; b < 2; ++b) {
            value[b] = plus(times(value[b], kBases[b]), c.unicode() + 1u);
            power[b] = times(power[b], kBases[b]);
        }
    }
};

} // namespace

NameFingerprints::NameFingerprints(const QString& cleanedKeyword) {
    prefixes_.reserve(cleanedKeyword.size() + 1);
    powers_.reserve(cleanedKeyword.size() + 1);
    Part part;
    prefixes_.push_back(part.value);
    powers_.push_back(part.power);
    for (const QChar c : cleanedKeyword) {
        part.Append(c);
        prefixes_.push_back(part.value);
        powers_.push_back(part.power);
    }
}

NameFingerprints::Fingerprint NameFingerprints::Of(const CandidateName& name) const {
    Part whole;
    for (const CandidateName::Piece& piece : name) {
        const qsizetype from = piece.keywordAt;
        const qsizetype to = from + piece.text.size();
        // The prefixes number one more than the keyword's characters, so "to" may equal the
        // keyword's length but not exceed it. Pieces at -1 are read here too.
        if (from < 0 || to >= static_cast<qsizetype>(prefixes_.size())) {
            for (const QChar c : piece.text)
                whole.Append(c);
            continue;
        }
        Part keywordPart;
        for (int b = 0; b < 2; ++b) {
            // For keyword "cat" and the piece "at", from is 1 and to is 3: value("cat") -
            // value("c") * base^2 leaves value("at"), just as reading its characters would.
            keywordPart.value[b] = minus(prefixes_[to][b], times(prefixes_[from][b], powers_[to - from][b]));
            keywordPart.power[b] = powers_[to - from][b];
        }
        whole.Append(keywordPart);
    }
    return {whole.value, name.size()};
}
