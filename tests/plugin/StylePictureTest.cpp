// Styles, pictures and markers, the colour rule, and the checked inner-object handles.
#include "tests/plugin/GridTestHost.h"
#include "tests/support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using gridtest::Bind;
using gridtest::NewObject;
using gridtest::Property;
using gridtest::RecordingGrid;
using plugin::ObjectRef;
using plugin::StringRef;

StringRef Str(const char* text) {
    return StringRef::Adopt(plugin::StringFromQString(text));
}

// NewObject alone leaves the object unconstructed, so the constructor under test is looked up by
// its full signature and called by hand. The temporary from Str lives until the end of that call,
// which is as long as its raw pointer is used here.
ObjectRef NewStyle(const char* font, int size, int colour) {
    ObjectRef style = NewObject("DataGridStyle");
    Bind<void (*)(REALobject, REALstring, RBInteger, RBColor)>(
        "DataGridStyle.Constructor(fontName as String,fontSize as Integer,textColor as Color)")(
        style.get(), Str(font).get(), size, colour);
    return style;
}

// The 4 by 4 image is never filled, so its pixels have no defined value and must not be compared;
// the tests read the offsets instead. The local reference to the image goes when the helper
// returns.
ObjectRef NewPicture(int left, int top) {
    ObjectRef picture = NewObject("DataGridPicture");
    const ObjectRef image = ObjectRef::Adopt(plugin::NewPicture(QImage(4, 4, QImage::Format_ARGB32)));
    Bind<void (*)(REALobject, REALobject, RBInteger, RBInteger)>(
        "DataGridPicture.Constructor(Pic as Picture,Left as Integer,Top as Integer)")(picture.get(),
                                                                                      image.get(), left, top);
    return picture;
}

int Int(const char* cls, const char* name, const ObjectRef& object) {
    return Property(cls, name).Integer(object.get());
}

TEST(ColourRule, ColoursReadBackThroughSixteenBitComponents) {
    RecordingGrid grid;
    struct Case {
        int written, read;
    };
    // Red keeps the sign of the shift: -1 becomes red 0xFEFF, which reads back as 0xFE.
    for (const Case& c :
         {Case{0x123456, 0x123456}, Case{0, 0}, Case{0xFFFFFF, 0xFFFFFF}, Case{-1, 0xFEFFFF}}) {
        // Each colour goes in by two ways, the grid's property and the style's constructor, and
        // both must read back alike. For -1 only the top byte differs from white: 0xFEFFFF against
        // 0xFFFFFF.
        grid.SetInteger("SelectedTextColor", c.written);
        EXPECT_EQ(grid.Integer("SelectedTextColor"), c.read) << c.written;
        const ObjectRef style = NewStyle("Geneva", 10, c.written);
        EXPECT_EQ(Int("DataGridStyle", "TextColor", style), c.read) << c.written;
    }
}

TEST(Styles, BackColourIsWhiteUntilSwitchedOn) {
    gridtest::Grid();
    const ObjectRef style = NewStyle("Geneva", 10, 0);
    EXPECT_EQ(Int("DataGridStyle", "BackColor", style), 0xFFFFFF);
    EXPECT_FALSE(Property("DataGridStyle", "HasBackColor").Boolean(style.get()));
    Property("DataGridStyle", "BackColor").SetInteger(style.get(), 0x336699);
    EXPECT_EQ(Int("DataGridStyle", "BackColor", style), 0x336699);
    EXPECT_TRUE(Property("DataGridStyle", "HasBackColor").Boolean(style.get()));
    // Once switched off, the style reads as white again, whatever colour was written before.
    Property("DataGridStyle", "HasBackColor").SetBoolean(style.get(), false);
    EXPECT_EQ(Int("DataGridStyle", "BackColor", style), 0xFFFFFF);

    const ObjectRef fresh = NewStyle("Geneva", 10, 0); // the back colour starts as -1 converted
    // Switching on without writing a colour brings out the starting value, and -1 reads back as
    // 0xFEFFFF, just as in the colour rule test.
    Property("DataGridStyle", "HasBackColor").SetBoolean(fresh.get(), true);
    EXPECT_EQ(Int("DataGridStyle", "BackColor", fresh), 0xFEFFFF);
}

TEST(Styles, ACopyTakesOnlyFontAndSize) {
    gridtest::Grid();
    // Of the size, 70000 - 65536 = 4464 remains. Bold and a text colour other than 0 are set on
    // the base so that false and 0 in the copy show that neither came across.
    const ObjectRef base = NewStyle("Monaco", 70000, 0xFF0000); // the size keeps 16 bits
    Property("DataGridStyle", "FontBold").SetBoolean(base.get(), true);
    const ObjectRef copy = NewObject("DataGridStyle");
    Bind<void (*)(REALobject, REALobject)>("DataGridStyle.Constructor(baseStyle as DataGridStyle)")(
        copy.get(), base.get());
    EXPECT_EQ(Property("DataGridStyle", "FontName").String(copy.get()), "Monaco");
    EXPECT_EQ(Int("DataGridStyle", "FontSize", copy), 4464);
    EXPECT_FALSE(Property("DataGridStyle", "FontBold").Boolean(copy.get()));
    EXPECT_EQ(Int("DataGridStyle", "TextColor", copy), 0);
}

TEST(Styles, ACopyOfNoStyleIsAnEmptyStyle) {
    gridtest::Grid();
    auto construct =
        Bind<void (*)(REALobject, REALobject)>("DataGridStyle.Constructor(baseStyle as DataGridStyle)");
    const ObjectRef fromNil = NewObject("DataGridStyle");
    construct(fromNil.get(), nullptr);
    // Left without a constructor call, this object has no inner style to copy, and as a base it
    // must give the same result as nil.
    const ObjectRef neverConstructed = NewObject("DataGridStyle");
    const ObjectRef fromEmpty = NewObject("DataGridStyle");
    construct(fromEmpty.get(), neverConstructed.get());
    for (const ObjectRef* style : {&fromNil, &fromEmpty}) {
        EXPECT_EQ(Property("DataGridStyle", "FontName").String(style->get()), "");
        EXPECT_EQ(Int("DataGridStyle", "InnerObjectPtr", *style), 0);
        // Nothing is compared here: the step passes if Mutate returns on a style that has no inner
        // object.
        Bind<void (*)(REALobject)>("DataGridStyle.Mutate")(style->get());
    }
}

TEST(Styles, CellsMadeFromOneTemplateShareItsStyle) {
    RecordingGrid grid(true, false);
    const ObjectRef a = gridtest::RowWritableCell(grid.Row(1).get(), 1);
    const ObjectRef b = gridtest::RowWritableCell(grid.Row(2).get(), 2);
    const ObjectRef styleOfA = ObjectRef::Adopt(Property("DataGridCell", "Style").Object(a.get()));
    // Written through the handle got from a and read through the one got from b, the green shows
    // that both lead to one style.
    Property("DataGridStyle", "TextColor").SetInteger(styleOfA.get(), 0x00FF00);
    const ObjectRef styleOfB = ObjectRef::Adopt(Property("DataGridCell", "Style").Object(b.get()));
    EXPECT_EQ(Int("DataGridStyle", "TextColor", styleOfB), 0x00FF00);

    // A new style restyles one cell only; an empty style handle is ignored.
    const ObjectRef own = NewStyle("Geneva", 12, 0x0000FF);
    // The order matters: the cell gets a style of its own first, so that the next two assignments
    // have something to lose. Had the empty style or nil been taken, the colour would no longer
    // read 0x0000FF.
    Property("DataGridCell", "Style").SetObject(a.get(), own.get());
    const ObjectRef empty = NewObject("DataGridStyle");
    Property("DataGridCell", "Style").SetObject(a.get(), empty.get());
    Property("DataGridCell", "Style").SetObject(a.get(), nullptr);
    const ObjectRef now = ObjectRef::Adopt(Property("DataGridCell", "Style").Object(a.get()));
    EXPECT_EQ(Int("DataGridStyle", "TextColor", now), 0x0000FF);
    // The other cell still reads green, so the assignment gave the first one another style and did
    // not write into the shared one.
    EXPECT_EQ(Int("DataGridStyle", "TextColor",
                  ObjectRef::Adopt(Property("DataGridCell", "Style").Object(b.get()))),
              0x00FF00);
}

TEST(Pictures, OffsetsKeepSixteenAndEightBits) {
    gridtest::Grid();
    struct Case {
        int left, top, readLeft, readTop;
    };
    // Left keeps 16 bits and Top 8: 300 stays 300 on the left but becomes 300 - 256 = 44 at the
    // top, 65541 wraps to 5, and 256 to 0.
    for (const Case& c : {Case{20, 1, 20, 1}, Case{300, 300, 300, 44}, Case{65536 + 5, 256, 5, 0}}) {
        const ObjectRef picture = NewPicture(c.left, c.top);
        EXPECT_EQ(Int("DataGridPicture", "Left", picture), c.readLeft);
        EXPECT_EQ(Int("DataGridPicture", "Top", picture), c.readTop);
    }
    const ObjectRef plain = NewObject("DataGridPicture");
    // A nil picture is accepted, and without offsets in the call both read 2.
    Bind<void (*)(REALobject, REALobject)>("DataGridPicture.Constructor(Pic as Picture)")(plain.get(),
                                                                                          nullptr);
    EXPECT_EQ(Int("DataGridPicture", "Left", plain), 2);
    EXPECT_EQ(Int("DataGridPicture", "Top", plain), 2);
}

TEST(Pictures, ExtendedAndHeaderCellsShowTheirImage) {
    RecordingGrid grid(true, false);
    const ObjectRef picture = NewPicture(20, 1);
    const ObjectRef column = grid.Column(1);
    // The id is set before the cell is fetched, so that column 1 gives an extended cell; column 2
    // keeps its text cell, which drops the image.
    Property("DataGridColumn", "CellFactoryID").SetInteger(column.get(), 1);
    const ObjectRef extended = gridtest::RowWritableCell(grid.Row(1).get(), 1);
    const ObjectRef text = gridtest::RowWritableCell(grid.Row(1).get(), 2);
    const ObjectRef header = ObjectRef::Adopt(Property("DataGridColumn", "Header").Object(column.get()));
    for (const ObjectRef* cell : {&extended, &text, &header})
        Property("DataGridCell", "Image").SetObject(cell->get(), picture.get());
    const ObjectRef shown = ObjectRef::Adopt(Property("DataGridCell", "Image").Object(extended.get()));
    EXPECT_EQ(Int("DataGridPicture", "Left", shown), 20);
    EXPECT_EQ(Property("DataGridCell", "Image").Object(text.get()), nullptr);
    EXPECT_TRUE(ObjectRef::Adopt(Property("DataGridCell", "Image").Object(header.get())));
}

TEST(Pictures, ObjectsOfAnotherClassAreNotTakenForPicturesOrStyles) {
    RecordingGrid grid(true, false);
    const ObjectRef column = grid.Column(1);
    Property("DataGridColumn", "CellFactoryID").SetInteger(column.get(), 1);
    const ObjectRef cell = gridtest::RowWritableCell(grid.Row(1).get(), 1);
    const ObjectRef style = NewStyle("Geneva", 10, 0x00FF00);
    const ObjectRef picture = NewPicture(9, 9);
    // An object of the wrong class leaves the slot as it was: the image stays null here, and the
    // style further down keeps its text colour of 0.
    Property("DataGridCell", "Image").SetObject(cell.get(), style.get());
    EXPECT_EQ(Property("DataGridCell", "Image").Object(cell.get()), nullptr);
    Property("DataGridCell", "Style").SetObject(cell.get(), picture.get());
    const ObjectRef image = ObjectRef::Adopt(plugin::NewPicture(QImage(2, 2, QImage::Format_ARGB32)));
    Property("DataGridCell", "Style").SetObject(cell.get(), image.get()); // a host picture, not a style
    const ObjectRef kept = ObjectRef::Adopt(Property("DataGridCell", "Style").Object(cell.get()));
    EXPECT_EQ(Int("DataGridStyle", "TextColor", kept), 0);
}

TEST(Markers, ConstructorsAndPlacementBits) {
    gridtest::Grid();
    const ObjectRef marker = NewObject("DataGridMarker");
    Bind<void (*)(REALobject)>("DataGridMarker.Constructor()")(marker.get());
    EXPECT_EQ(Int("DataGridMarker", "MarkerColor", marker), 0xDD0806);
    EXPECT_EQ(Int("DataGridMarker", "Placement", marker), 3);
    // The constructor runs a second time on the same object and replaces both values. Placement
    // 259 is 256 + 3, and the 256 does not survive.
    Bind<void (*)(REALobject, RBColor, RBInteger)>(
        "DataGridMarker.Constructor(markerColor as Color,placement as Integer)")(marker.get(), 0x112233, 259);
    EXPECT_EQ(Int("DataGridMarker", "Placement", marker), 3);
    EXPECT_EQ(Int("DataGridMarker", "MarkerColor", marker), 0x112233);
    Property("DataGridMarker", "MarkerColor")
        .SetInteger(marker.get(), 0x445566); // written by the host itself
    EXPECT_EQ(Int("DataGridMarker", "MarkerColor", marker), 0x445566);
}

TEST(Markers, CellsHoldTheirMarkerByReference) {
    RecordingGrid grid(true, false);
    // One reference is the test's own. The cell adds a second and must give it back when nil is
    // assigned, or the marker would outlive its last user.
    const ObjectRef marker = NewObject("DataGridMarker");
    const ObjectRef cell = gridtest::RowWritableCell(grid.Row(1).get(), 1);
    Property("DataGridCell", "Marker").SetObject(cell.get(), marker.get());
    EXPECT_EQ(plugin::ReferenceCount(marker.get()), 2);
    Property("DataGridCell", "Marker").SetObject(cell.get(), nullptr);
    EXPECT_EQ(plugin::ReferenceCount(marker.get()), 1);
}

// Inner objects are passed here as plain integers, which carry neither a reference nor a type, so
// the receiving side has to find out whether a number names a live object of the right kind.
class InnerObjectPtr : public testing::Test {
protected:
    int StyleColourOfCell() const {
        const ObjectRef style = ObjectRef::Adopt(Property("DataGridCell", "Style").Object(cell.get()));
        return Int("DataGridStyle", "TextColor", style);
    }
    void SetStylePtr(int handle) const {
        Bind<void (*)(REALobject, RBInteger)>("DataGridCell.SetStyleInnerObjectPtr(ptr as Integer)")(
            cell.get(), handle);
    }
    // The target is a parameter because the fixture's own cell is a text cell, and an extended one
    // is needed too.
    void SetPicturePtr(const ObjectRef& target, int handle) const {
        Bind<void (*)(REALobject, RBInteger)>("DataGridCell.SetPictureInnerObjectPtr(ptr as Integer)")(
            target.get(), handle);
    }

    // The grid must stay declared before the cell: members are initialised in this order, and the
    // cell is fetched from the grid. Destruction runs in reverse, so the cell's reference goes
    // first.
    RecordingGrid grid{true, false};
    ObjectRef cell = gridtest::RowWritableCell(grid.Row(1).get(), 1);
};

TEST_F(InnerObjectPtr, AStyleHandleIsTakenWhileTheStyleLives) {
    const ObjectRef style = NewStyle("Geneva", 10, 0x00AA00);
    // The number is read twice and must not change, so it can be kept for as long as the style
    // lives.
    const int handle = Int("DataGridStyle", "InnerObjectPtr", style);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(Int("DataGridStyle", "InnerObjectPtr", style), handle);
    SetStylePtr(handle);
    EXPECT_EQ(StyleColourOfCell(), 0x00AA00);
}

TEST_F(InnerObjectPtr, NumbersOfDeadOrForeignObjectsAreRefused) {
    const int before = StyleColourOfCell();
    int deadHandle = 0;
    {
        // The test's reference ends with this block, so afterwards the number belongs to a dead
        // object.
        const ObjectRef style = NewStyle("Geneva", 10, 0x0000AA);
        deadHandle = Int("DataGridStyle", "InnerObjectPtr", style);
    }
    SetStylePtr(deadHandle);
    SetStylePtr(123456789);
    SetStylePtr(-5);
    // The picture is held in a named reference so that its handle is live when passed: it is then
    // refused for its kind, not for being dead.
    const ObjectRef picture = NewPicture(3, 3);
    SetStylePtr(Int("DataGridPicture", "InnerObjectPtr", picture));
    EXPECT_EQ(StyleColourOfCell(), before);
}

TEST_F(InnerObjectPtr, PictureHandlesReachOnlyExtendedCells) {
    const ObjectRef picture = NewPicture(7, 3);
    const int handle = Int("DataGridPicture", "InnerObjectPtr", picture);
    SetPicturePtr(cell, handle); // a text cell has no picture
    EXPECT_EQ(Property("DataGridCell", "Image").Object(cell.get()), nullptr);

    const ObjectRef column = grid.Column(2);
    Property("DataGridColumn", "CellFactoryID").SetInteger(column.get(), 1);
    const ObjectRef extended = gridtest::RowWritableCell(grid.Row(1).get(), 2);
    SetPicturePtr(extended, handle);
    const ObjectRef shown = ObjectRef::Adopt(Property("DataGridCell", "Image").Object(extended.get()));
    EXPECT_EQ(Int("DataGridPicture", "Left", shown), 7);
    // Zero is accepted here and takes the picture away, so the image reads null again.
    SetPicturePtr(extended, 0);
    EXPECT_EQ(Property("DataGridCell", "Image").Object(extended.get()), nullptr);
}

} // namespace
