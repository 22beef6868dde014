// The set of names a generation holds: adding, finding and removing names.
#include "engine/NameSet.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString nameNumber(int i) {
    return QStringLiteral("name%1").arg(i);
}

} // namespace

TEST(NameSetTest, HoldsEachNameOnceTheEmptyOneIncluded) {
    NameSet names;
    EXPECT_FALSE(names.contains(u"shoe"));
    // insert answers true when the name was new. QString() is a null string, and it counts as a
    // name of its own here, so three inserts give a size of 3.
    for (const QString& name : {QStringLiteral("shoe"), QString(), QStringLiteral("shoes")})
        EXPECT_TRUE(names.insert(name)) << name.toStdString();
    for (const QString& name : {QStringLiteral("shoe"), QString(), QStringLiteral("shoes")}) {
        EXPECT_FALSE(names.insert(name)) << name.toStdString();
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }
    // "sho" is the beginning of both "shoe" and "shoes", so a match on the leading characters is
    // not enough.
    EXPECT_FALSE(names.contains(u"sho"));
    EXPECT_EQ(names.size(), 3);
}

// Names that follow each other in the table stay findable when one between them leaves, and the
// set grows past any reserve.
TEST(NameSetTest, RemovingSomeNamesLeavesEveryOtherFindable) {
    NameSet names;
    names.reserve(100);
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(names.insert(nameNumber(i)));
    // Removes 0, 3, 6 and so on up to 4998, which is 1667 names: (5000 + 2) / 3 in whole numbers.
    // That leaves 3333.
    for (int i = 0; i < count; i += 3)
        names.remove(nameNumber(i));
    // Removing a name that is not in the set must change nothing; the size checked next makes no
    // allowance for it.
    names.remove(u"never held");
    EXPECT_EQ(names.size(), count - (count + 2) / 3);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(names.contains(nameNumber(i)), i % 3 != 0) << i;
    // insert succeeds again for just the removed multiples of 3, which brings the size back to
    // 5000.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(names.insert(nameNumber(i)), i % 3 == 0) << i;
    EXPECT_EQ(names.size(), count);
}

TEST(NameSetTest, KeepsANameLongerThanABlock) {
    NameSet names;
    const QString longName(100000, u'a');
    EXPECT_TRUE(names.insert(u"before"));
    EXPECT_TRUE(names.insert(longName));
    EXPECT_TRUE(names.insert(u"after"));
    EXPECT_TRUE(names.contains(longName));
    // The first 99999 characters match the held name, so the length alone tells the two apart.
    EXPECT_FALSE(names.contains(QStringView(longName).first(99999)));
    EXPECT_TRUE(names.contains(u"before"));
    EXPECT_TRUE(names.contains(u"after"));
}
