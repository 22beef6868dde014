// "Generate": candidates, their order, duplicates, misspellings and progress.
#include "core/StopQuestions.h"
#include "core/WriteSlices.h"
#include "engine/DomainNameEngine.h"
#include "platform/LongOperation.h"
#include "tests/engine/GenerationFixture.h"
#include "tests/support/QtPrinting.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

// For each word the forms come as prefix, prefix with hyphen, suffix, suffix with hyphen. "cheap"
// gives all four, "4 less" only the two suffix forms, and "nothing" none. The words are taken in
// the order they were added: by the alphabet, "4 less" would come before "cheap".
TEST_F(GenerationTest, AddOnFormsFollowTheKeywordInOrder) {
    AddWord("cheap", true, true);
    AddWord("nothing", false, false);
    AddWord("4 less", false, true);
    window.Tick({Option::GenAddOns, Option::Hyphens});
    Generate("Shoes");
    EXPECT_EQ(Names(), (QStringList{"shoes", "cheapshoes", "cheap-shoes", "shoescheap", "shoes-cheap",
                                    "shoes4less", "shoes-4less"}));
    // The second column keeps the blanks that the name drops, also the one inside "4 less". A form
    // with a hyphen has an empty text there.
    EXPECT_EQ(KeywordForms(),
              (QStringList{"shoes", "cheap shoes", "", "shoes cheap", "", "shoes 4 less", ""}));
    // The fixture's list ID of -1 asks for a new list; the generation creates it, stores the names
    // under it and makes it current.
    EXPECT_EQ(Column("SELECT DISTINCT DomainListID FROM tDomainNames"), QStringList{"1"});
    EXPECT_EQ(window.domainListID, 1);
    EXPECT_FALSE(window.domainListAdd);
    EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(GenerationTest, WithoutHyphensAndWithAnInnerBlank) {
    AddWord("cheap", true, false);
    window.Tick({Option::GenAddOns});
    Generate("Red Shoes");
    EXPECT_EQ(Names(), (QStringList{"redshoes", "cheapredshoes"}));
    EXPECT_EQ(KeywordForms(), (QStringList{"red shoes", "cheap red shoes"}));
}

TEST_F(GenerationTest, RunningTwiceAddsNoSecondCopy) {
    AddWord("cheap", true, true);
    window.Tick({Option::GenAddOns, Option::Hyphens, Option::GenMisspellings, Option::MisSPMissing});
    Generate("shoes");
    const QStringList first = Names();
    // The first run has made its list the current one, so this run meets the names stored before
    // and has to skip them. Names() reads every list, so copies in a second list would show as
    // well.
    Generate("shoes");
    EXPECT_EQ(Names(), first);
    EXPECT_EQ(Column("SELECT COUNT(DISTINCT cDomainName) = COUNT(*) FROM tDomainNames"), QStringList{"1"});
}

TEST_F(GenerationTest, MisspellingsOfCatInTheirOrder) {
    window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse,
                 Option::MisSPKeyboard});
    Generate("cat");
    // In order: 3 names with a letter left out, 3 with one doubled, 2 with neighbours swapped,
    // then neighbouring keys: 4 for "c", 5 for "a" and 7 for "t". That makes 24 misspellings, and
    // with the keyword 25 names.
    EXPECT_EQ(Names(), (QStringList{"cat", "at",  "ct",  "ca",  "ccat", "caat", "catt", "act", "cta",
                                    "xat", "dat", "fat", "vat", "cqt",  "cwt",  "cst",  "cxt", "czt",
                                    "car", "ca5", "ca6", "cay", "cah",  "cag",  "caf"}));
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tDomainNames WHERE cDomainNameWithSpaces = ''"),
              QStringList{"24"});
}

TEST_F(GenerationTest, MisspellingEdgeCases) {
    // A candidate that is already stored is dropped when it comes again. Leaving out either "s" of
    // "glass" gives "glas", doubling either gives "glasss", and swapping the two gives the
    // keyword, so 14 candidates besides the keyword leave 11 names. In "a-1" neither the hyphen
    // nor the digit is replaced by a neighbouring key.
    const struct {
        QString keyword;
        std::initializer_list<Option> rules;
        QStringList names;
    } cases[] = {
        {"glass",
         {Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse},
         {"glass", "lass", "gass", "glss", "glas", "gglass", "gllass", "glaass", "glasss", "lgass", "galss",
          "glsas"}},
        {"Cat",
         {Option::MisSPKeyboard},
         {"cat", "cqt", "cwt", "cst", "cxt", "czt", "car", "ca5", "ca6", "cay", "cah", "cag", "caf"}},
        // A one-character keyword: the empty candidate is never stored.
        {"a", {Option::MisSPMissing, Option::MisSPReverse}, {"a"}},
        {"red shoes",
         {Option::MisSPMissing},
         {"redshoes", "edshoes", "rdshoes", "reshoes", "redhoes", "redsoes", "redshes", "redshos",
          "redshoe"}},
        {"a-1", {Option::MisSPKeyboard}, {"a-1", "q-1", "w-1", "s-1", "x-1", "z-1"}},
    };
    for (const auto& c : cases) {
        // Each case needs empty tables and a new list, since the names of all lists are compared.
        // The ticks are assigned below rather than added to, which drops the rules of the case
        // before.
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainNames; DELETE FROM tDomainLists;"));
        window.domainListID = -1;
        window.ticked = {Option::GenMisspellings};
        window.Tick(c.rules);
        Generate(c.keyword);
        EXPECT_EQ(Names(), c.names) << c.keyword.toStdString();
    }
}

// All four rules on keywords with blanks, removed characters, letters whose lower case is ASCII,
// characters outside the Basic Multilingual Plane, hyphens and lengths about the label limit: the
// names, their order and the report. Long lists are given by their count and the MD5 of the
// names joined by commas.
TEST_F(GenerationTest, MisspellingsOfEveryKindOfKeywordInTheirOrder) {
    const QStringList shOe{"shoe", "hoe",  "soe",  "she",  "sho",  "sshoe", "shhoe", "shooe", "shoee",
                           "hsoe", "sheo", "ahoe", "whoe", "ehoe", "dhoe",  "xhoe",  "zhoe",  "sgoe",
                           "syoe", "suoe", "sjoe", "snoe", "sboe", "shie",  "sh9e",  "sh0e",  "shpe",
                           "shle", "shke", "show", "sho3", "sho4", "shor",  "shof",  "shod",  "shos"};
    const auto refused = [](int count, const char* reason) {
        return QStringLiteral("%1 names were not stored because they %2").arg(count).arg(reason);
    };
    const char* hyphens = "begin or end with a hyphen, which a domain name may not.";
    const char* tooLong = "are too long: a domain name holds at most 63 letters, digits and hyphens.";
    const QString oneTooLong =
        "1 name was not stored because it is too long: a domain name holds at most 63 letters, digits and "
        "hyphens.";
    const struct {
        QString keyword;
        QStringList names; // or, when empty, their count and digest
        int count;
        const char* md5;
        QString message;
    } cases[] = {
        {"sh oe", shOe, 0, "", ""},
        {"sh" + QString(300, u' ') + "oe", shOe, 0, "", ""},
        {"shoes", {}, 46, "064a269ba43ed89014d5412422397f69", ""},
        {"red shoes", {}, 74, "53f0fd1b46f067dfadfacd72c58418f9", ""},
        {"caf\u00e9 au lait", {}, 74, "57a87a9283b6b16129053c129bbe510a", ""},
        {"\u212Aat", // the Kelvin sign's lower case is "k"; it has no keyboard row
         {"kat", "at",  "kt",  "ka",  "kkat", "kaat", "katt", "akt", "kta", "kqt", "kwt",
          "kst", "kxt", "kzt", "kar", "ka5",  "ka6",  "kay",  "kah", "kag", "kaf"},
         0,
         "",
         ""},
        {"\u0130zmir", {}, 35, "72245a1777cf2c11349a69223486d3ff", ""},
        {"a-b",
         {"a-b", "ab", "aa-b", "a--b", "a-bb", "q-b", "w-b", "s-b", "x-b", "z-b", "a-v", "a-g", "a-h", "a-n"},
         0,
         "",
         refused(4, hyphens)},
        {"-ab", {"ab", "a-b"}, 0, "", refused(16, hyphens)},
        {"x y-", {"xy", "x-y"}, 0, "", refused(17, hyphens)},
        {"o'k d",
         {"okd", "kd",  "od",  "ok",  "ookd", "okkd", "okdd", "kod", "ikd", "9kd", "0kd", "pkd", "lkd",
          "kkd", "ojd", "oid", "ood", "old",  "omd",  "oks",  "oke", "okr", "okf", "okc", "okx"},
         0,
         "",
         ""},
        {"e\u00e9e",
         {"ee", "e", "eee", "we", "3e", "4e", "re", "fe", "de", "se", "ew", "e3", "e4", "er", "ef", "ed",
          "es"},
         0,
         "",
         ""},
        {"\U0001F600ab\U0001F600",
         {"ab", "b", "a", "aab", "abb", "ba", "qb", "wb", "sb", "xb", "zb", "av", "ag", "ah", "an"},
         0,
         "",
         ""},
        {QString(63, u'a'), {}, 317, "ee132323c7236bb03aadf2a0461a2ba1", oneTooLong},
        {QString(64, u'a'), {QString(63, u'a')}, 0, "", refused(322, tooLong)},
        {QString(62, u'c') + " \u00e9", {}, 251, "a1bdbc941be880d901bd8b6a9b688e53", ""},
        {"ab" + QString(2000, u' ') + QString(61, u'c'),
         {},
         258,
         "e9002917522657d92fde19b75c5ecea7",
         "3 names were not stored because they are too long: a domain name holds at most 63 letters, digits "
         "and hyphens."},
        {QString(63, u'd') + QString(500, u'!'), {}, 380, "ff364dac2cc052c0b4fde598313077f6", oneTooLong},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainNames; DELETE FROM tDomainLists;"));
        window.domainListID = -1;
        window.ticked = {};
        window.Tick({Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse,
                     Option::MisSPKeyboard});
        dialogs.Clear();
        Generate(c.keyword);
        const QStringList names = Names();
        const std::string keyword = c.keyword.left(70).toStdString();
        if (c.names.isEmpty()) {
            EXPECT_EQ(names.size(), c.count) << keyword;
            EXPECT_EQ(QCryptographicHash::hash(names.join(u',').toUtf8(), QCryptographicHash::Md5).toHex(),
                      c.md5)
                << keyword;
        } else {
            EXPECT_EQ(names, c.names) << keyword;
        }
        EXPECT_EQ(dialogs.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << keyword;
    }
}

TEST_F(GenerationTest, ProgressRisesByTheWordStepAndThreeForMisspellings) {
    for (int i = 0; i < 17; ++i)
        AddWord(QStringLiteral("w%1").arg(i), true, false);
    window.Tick({Option::GenAddOns, Option::GenMisspellings});
    Generate("shoes");
    // The start reports 1, each of the 17 words raises it by 1 up to 18, the misspellings add
    // three steps to 21, and the end reports 100 and then 0. The three steps come even though no
    // misspelling rule is ticked.
    QList<int> expected{1};
    for (int i = 2; i <= 18; ++i)
        expected << i;
    expected << 19 << 20 << 21 << 100 << 0;
    EXPECT_EQ(window.progressValues, expected);
}

TEST_F(GenerationTest, SmallCategoryLeavesProgressAtOne) {
    AddWord("cheap", true, false);
    window.Tick({Option::GenAddOns});
    Generate("shoes");
    EXPECT_EQ(window.progressValues, (QList<int>{1, 1, 100, 0}));
}

TEST_F(GenerationTest, MissingCategoryStillStoresKeywordAndMisspellings) {
    // The message does not end the generation: only the add-on words are left out, and the
    // misspellings "b" and "a" follow the keyword.
    window.category = "No Such Category";
    window.Tick({Option::GenAddOns, Option::GenMisspellings, Option::MisSPMissing});
    Generate("ab");
    EXPECT_EQ(dialogs.Texts(), QStringList{"No add on categories found to generate domain names."});
    EXPECT_EQ(Names(), (QStringList{"ab", "b", "a"}));
}

TEST_F(GenerationTest, CategoryIsFoundOnlyByItsOwnName) {
    ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('a\\b')"));
    AddWord("cheap", true, false);
    window.Tick({Option::GenAddOns});
    // As patterns of an SQL LIKE, where _ stands for one character and % for any run of them, the
    // first four would match "Test" or "a\b"; here they must not be found. Case and blanks around
    // the name do not matter, so " TEST " and "A\B" are found.
    const struct {
        const char* chosen;
        bool found;
    } cases[] = {{"T_st", false}, {"%", false},     {"Tes%", false},
                 {"a\\_", false}, {" TEST ", true}, {"A\\B", true}};
    for (const auto& c : cases) {
        dialogs.Clear();
        window.category = c.chosen;
        window.domainListID = -1;
        Generate(QStringLiteral("shoes%1").arg(&c - cases));
        // Silence means that the category was found. That holds for "a\b" too, although it has no
        // words: the one added above belongs to category 2.
        EXPECT_EQ(dialogs.Texts().isEmpty(), c.found) << c.chosen;
    }
}

TEST_F(GenerationTest, EmptyOrBlankKeywordStopsWithItsMessages) {
    Generate("");
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"Please enter a Domain List Name before clicking the 'Generate' button."});
    // Blanks alone, or characters that cleaning removes, get past the check for an empty keyword
    // and end in two messages. Here too no list is created, and the keyword field is left empty.
    for (const char* blank : {"   ", "  ' ; "}) {
        dialogs.Clear();
        Generate(blank);
        EXPECT_EQ(dialogs.Texts(),
                  (QStringList{"Please enter a Domain name in the text box before clicking this button.",
                               "Problem saving this Domain List Name."}))
            << blank;
        EXPECT_EQ(window.keyword, "") << blank;
    }
    EXPECT_EQ(Count("tDomainLists"), 0);
    EXPECT_EQ(Count("tDomainNames"), 0);
    EXPECT_TRUE(window.domainListAdd);
}

// What is refused is reported once, after the generation, with the reason it was refused for.
TEST_F(GenerationTest, OnlyCandidatesThatCanBeDomainNameLabelsAreStored) {
    const QString label(63, u'a');
    const QString tooLong(64, u'a');
    const QString tooLongMessage =
        "The keyword is too long to give any domain name: a domain name holds at most 63 letters, digits "
        "and hyphens. The list is saved with its keyword.";
    const QString hyphenMessage = "The keyword gives no domain name: a domain name does not begin or end "
                                  "with a hyphen. The list is saved with its keyword.";
    const QString bothMessage = "The keyword gives no domain name: a domain name holds at most 63 letters, "
                                "digits and hyphens and does not begin or end with a hyphen. The list is "
                                "saved with its keyword.";
    const auto refusedForLength = [](int count) {
        return QStringLiteral("%1 because %2 too long: a domain name holds at most 63 letters, digits and "
                              "hyphens.")
            .arg(count == 1 ? "1 name was not stored" : QStringLiteral("%1 names were not stored").arg(count),
                 count == 1 ? "it is" : "they are");
    };
    const QString twoRefusedForHyphens =
        "2 names were not stored because they begin or end with a hyphen, which a domain name may not.";
    const struct {
        QString keyword;
        QStringList words; // prefix and suffix
        std::initializer_list<Option> options;
        QStringList names;
        QStringList messages;
    } cases[] = {
        // A word made only of removed characters leaves the hyphen forms with a hyphen at an edge.
        {"shoes", {"!!!"}, {Option::GenAddOns, Option::Hyphens}, {"shoes"}, {twoRefusedForHyphens}},
        {"-shoes-", {}, {}, {}, {hyphenMessage}},
        // Every reason that applies is named.
        {QString(64, u'a') + "-", {}, {}, {}, {bothMessage}},
        {"-" + QString(70, u'b'),
         {"x"},
         {Option::GenAddOns, Option::Hyphens, Option::GenMisspellings, Option::MisSPMissing},
         {},
         {bothMessage}},
        {QString(63, u'k'),
         {"!!!"},
         {Option::GenAddOns, Option::Hyphens},
         {QString(63, u'k')},
         {"2 names were not stored: 2 are too long (a domain name holds at most 63 letters, digits and "
          "hyphens) and 2 begin or end with a hyphen, which a domain name may not."}},
        // Refused for its hyphens, not for the length of what is added to it.
        {"-abc-", {QString(60, u'w')}, {Option::GenAddOns, Option::Hyphens}, {}, {hyphenMessage}},
        {label, {"x"}, {Option::GenAddOns, Option::Hyphens}, {label}, {refusedForLength(4)}},
        {tooLong, {"x"}, {Option::GenAddOns, Option::Hyphens}, {}, {tooLongMessage}},
        // Leaving a letter out still gives a name of 63 letters.
        {tooLong, {"x"}, {Option::GenMisspellings, Option::MisSPMissing}, {label}, {refusedForLength(1)}},
        // Every form refused is counted, whether the keyword is a label or not.
        {label,
         {"cheap"},
         {Option::GenAddOns, Option::Hyphens, Option::GenMisspellings, Option::MisSPMissing},
         {label, QString(62, u'a')},
         {refusedForLength(4)}},
        {tooLong,
         {"cheap"},
         {Option::GenAddOns, Option::Hyphens, Option::GenMisspellings, Option::MisSPMissing},
         {label},
         {refusedForLength(5)}},
        {tooLong,
         {},
         {Option::GenMisspellings, Option::MisSPMissing, Option::MisSPDouble, Option::MisSPReverse},
         {label},
         {refusedForLength(2)}},
        {"b" + label,
         {},
         {Option::GenMisspellings, Option::MisSPMissing, Option::MisSPReverse},
         {label, "b" + QString(62, u'a')},
         {refusedForLength(2)}},
        // The misspellings are stored and the add-on forms are too long.
        {QString(60, u'k'),
         {"word"},
         {Option::GenAddOns, Option::GenMisspellings, Option::MisSPMissing},
         {QString(60, u'k'), QString(59, u'k')},
         {refusedForLength(2)}},
        {"shoes",
         {"!!!", QString(60, u'w')},
         {Option::GenAddOns, Option::Hyphens},
         {"shoes"},
         {"6 names were not stored: 4 are too long (a domain name holds at most 63 letters, digits and "
          "hyphens) and 2 begin or end with a hyphen, which a domain name may not."}},
        // The length that counts is the cleaned one.
        {QString(62, u'a') + "%%%",
         {"x"},
         {Option::GenAddOns},
         {QString(62, u'a'), "x" + QString(62, u'a'), QString(62, u'a') + "x"},
         {}},
        {tooLong + "%",
         {"x"},
         {Option::GenMisspellings, Option::MisSPMissing},
         {label},
         {refusedForLength(1)}},
        {QString(100, u'k'),
         {"x"},
         {Option::GenAddOns, Option::Hyphens, Option::GenMisspellings, Option::MisSPMissing,
          Option::MisSPDouble, Option::MisSPReverse, Option::MisSPKeyboard},
         {},
         {tooLongMessage}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->SPTExecute("DELETE FROM tDomainNames; DELETE FROM tDomainLists; DELETE FROM "
                                    "tAddOnWords WHERE CategoryID = 2;"));
        for (const QString& word : c.words)
            AddWord(word, true, true);
        window.domainListID = -1;
        window.ticked = {};
        window.Tick(c.options);
        dialogs.Clear();
        Generate(c.keyword);
        EXPECT_EQ(Names(), c.names) << c.keyword.toStdString();
        EXPECT_EQ(dialogs.Texts(), c.messages) << c.keyword.toStdString();
        EXPECT_EQ(Column("SELECT cListKeyword FROM tDomainLists"), QStringList{c.keyword});
    }
}

TEST_F(GenerationTest, HostileInputChangesOnlyTheCleanedNames) {
    // Only ASCII letters, digits and hyphens reach a name. This word keeps its letters and its two
    // hyphens, "%" leaves nothing and so repeats the keyword, and the third word loses its first
    // letter.
    AddWord("x'); DELETE FROM tDomainLists; --", true, false);
    AddWord("%", false, true);
    AddWord("\u00fcber", true, false);
    window.Tick({Option::GenAddOns});
    Generate("sh%o_es\"");
    EXPECT_EQ(Names(), (QStringList{"shoes", "xdeletefromtdomainlists--shoes",
                                    "ber"
                                    "shoes"}));
    EXPECT_EQ(Count("tDomainLists"), 1);
    // Three words were added here, so 19 came with the new database; a count of 22 says that none
    // were lost.
    EXPECT_EQ(Count("tAddOnWords"), 22);
}

TEST_F(GenerationTest, SecondGenerationDoesNotStartInsideARunningOne) {
    window.keyword = "shoes";
    {
        const platform::LongOperation running(GeneratingStopQuestion());
        engine.GenerateDomainNames();
    }
    EXPECT_EQ(Count("tDomainLists"), 0);
    EXPECT_TRUE(dialogs.Requests().empty());
}

// What a kill in the middle of a generation leaves is the file as it stands at that moment: the
// copy of the database and its log taken then, opened as the next start would open it.
TEST_F(GenerationTest, AKillDuringAGenerationLosesAtMostTheOpenSlice) {
    // A slice is committed after 1000 writes or one second, whichever comes first, which bounds
    // what a kill can take.
    const WriteSliceLimits limits{1000, std::chrono::seconds(1)};
    engine.SetWriteSliceLimits(limits);
    for (int i = 0; i < 600; ++i)
        AddWord(QStringLiteral("w%1").arg(i), true, true);
    window.Tick({Option::GenAddOns, Option::Hyphens});
    const QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath("Vantrel.rsd");
    QStringList storedAtKill;
    window.onProgress = [&] {
        // 600 words with four forms each and the keyword make 2401 names. At a step of 18 for each
        // word the copy is taken after 450 words, with about 1801 names stored, and just once, as
        // a filled storedAtKill stops later calls.
        if (!storedAtKill.isEmpty() || window.progress < 1 + 18 * 450)
            return;
        storedAtKill = Names();
        ASSERT_TRUE(QFile::copy(App::DatabasePath(), copy));
        // Committed pages can still be in the write-ahead log alone, so the database file without
        // it could lack whole slices.
        ASSERT_TRUE(QFile::copy(App::DatabasePath() + "-wal", copy + "-wal"));
    };
    Generate("shoes");
    ASSERT_EQ(Count("tDomainNames"), 2401);
    ASSERT_GT(storedAtKill.size(), limits.writes); // more than one slice in the kill

    Database restarted;
    restarted.SetFile(copy);
    ASSERT_TRUE(restarted.Connect(10).ok());
    EXPECT_EQ(restarted.Select("PRAGMA integrity_check").records->Text(1), "ok");
    EXPECT_EQ(restarted.Select("SELECT cListKeyword FROM tDomainLists").records->Text(1), "shoes");
    QStringList kept;
    auto names = restarted.Select("SELECT cDomainName FROM tDomainNames ORDER BY ID");
    for (RecordSet& records = *names.records; !records.AtEnd(); records.MoveNext())
        kept << records.Text(1);
    EXPECT_GE(kept.size(), storedAtKill.size() - limits.writes);
    // What was kept has to be the beginning of what was stored, in order and without a gap: a
    // slice is there as a whole or not at all.
    EXPECT_EQ(kept, storedAtKill.first(kept.size()));
}

// A setting saved and a failing text run while a generation yields: each stays atomic, the
// failure is shown and commits the names stored before it, and the generation goes on.
TEST_F(GenerationTest, WritesWhileAGenerationYieldsStayAtomic) {
    for (int i = 0; i < 600; ++i)
        AddWord(QStringLiteral("w%1").arg(i), true, true);
    window.Tick({Option::GenAddOns, Option::Hyphens});
    // A second connection sees only what has been committed, so it tells committed names from
    // those in an open slice.
    Database other;
    other.SetFile(App::DatabasePath());
    ASSERT_TRUE(other.Connect(10).ok());
    bool written = false;
    window.onProgress = [&] {
        if (written || window.progress < 1 + 18 * 300)
            return;
        written = true;
        EXPECT_TRUE(app->SaveSetting("Chk Domain COM", "False"));
        // The second statement fails, so the first must be undone with it: no "half.com" is found
        // at the end.
        EXPECT_FALSE(app->SPTExecute("INSERT INTO tRegisterDomains (cDomainName) VALUES ('half.com'); "
                                     "INSERT INTO tNoSuchTable VALUES (1);"));
        // The app counts its uncommitted names too; equal counts mean that the failure has
        // committed the open slice.
        EXPECT_EQ(other.Select("SELECT COUNT(*) FROM tDomainNames").records->Integer(1),
                  Count("tDomainNames"));
    };
    Generate("shoes");
    EXPECT_EQ(dialogs.Texts(), QStringList{"no such table: tNoSuchTable"});
    EXPECT_EQ(other.Select("SELECT COUNT(*) FROM tDomainNames").records->Integer(1), 2401);
    EXPECT_EQ(other.Select("SELECT COUNT(*) FROM tRegisterDomains").records->Integer(1), 0);
    EXPECT_EQ(other.Select("SELECT cValue FROM tSettings WHERE cName = 'CHK DOMAIN COM'").records->Text(1),
              "False");
}
