/*
 * Shrinks the font of labels, buttons and group boxes that no layout places until their caption
 * fits their box. FitCaption starts from the control's design size each time, measures through
 * PlaceOfCaption and goes down pixel by pixel, so a control that grows gets its larger text back.
 * CaptionWatch, an event filter on the window and its descendants, calls it again when a control
 * shows, is resized or may have a new caption. The design size is kept in a property of the
 * control itself.
 */
#include "platform/widgets/CaptionFit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace platform {

namespace {

// In pixels. A caption that is still too wide at this size keeps it and overflows.
constexpr int kSmallestTextSize = 6;
const char* const kTextSize = "textSize";
const char* const kFittedFrom = "captionFittedFrom";

QString CaptionOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

CaptionPlace InLabel(const QLabel* label, const QFontMetrics& metrics) {
    const int margin = label->margin();
    const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // With word wrap the text may break within the box width, so a long caption overflows in
    // height rather than in width.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return {box, metrics.boundingRect(box, flags, label->text())};
}

CaptionPlace InButton(const QAbstractButton* button, const QFontMetrics& metrics) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
    // TextShowMnemonic keeps the marker out of the measured width: "&Save" is measured as "Save".
    // The check box values also serve any button that is neither a push button nor a radio button.
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        contents = QStyle::SE_PushButtonContents;
        flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    }
    const QRect box = button->style()->subElementRect(contents, &option, button);
    return {box, metrics.boundingRect(box, flags, button->text())};
}

CaptionPlace InGroup(const QGroupBox* group, const QFontMetrics& metrics) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    // initFrom filled in the metrics of the group's present font. The metrics under test must
    // replace them afterwards, or the title would measure the same at each size tried.
    option.fontMetrics = metrics;
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return {group->rect(), title};
}

// A control that a layout places is sized for its caption by that layout.
bool InLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(control) >= 0;
}

// The size from which fitting starts: the control's "textSize" if set, else the size seen at the
// first fit. That one is remembered before the font changes: a control first seen at 13 and shrunk
// to 10 still answers 13. QFontInfo is asked because QFont::pixelSize() is -1 for a font given in
// points.
int DesignTextSize(QWidget* control) {
    const QVariant own = control->property(kTextSize);
    if (own.isValid())
        return own.toInt();
    const QVariant first = control->property(kFittedFrom);
    if (first.isValid())
        return first.toInt();
    const int size = QFontInfo(control->font()).pixelSize();
    control->setProperty(kFittedFrom, size);
    return size;
}

// A control's font passes to the children that take theirs from it; a caption's fit is its
// control's own, so those children are given the font they have before the control's changes.
void keepChildFonts(QWidget* control) {
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->testAttribute(Qt::WA_SetFont))
            continue;
        QFont own = child->font();
        own.setPixelSize(QFontInfo(own).pixelSize());
        // This sets WA_SetFont on the child, so later calls skip it and its size no longer follows
        // the control's.
        child->setFont(own);
    }
}

// Watches a window and its controls: a control that shows or is resized is fitted, and so are the
// children of a widget that is told that the size hint of a child changed (a new caption).
class CaptionWatch : public QObject {
public:
    explicit CaptionWatch(QWidget* window) : QObject(window) { Watch(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // A child created with its parent is announced from its base constructor, before it is
            // a label or button. Watch then finds no caption yet, and the later Show or Resize
            // does the fitting.
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                Watch(static_cast<QWidget*>(child));
            break;
        case QEvent::Show:
        case QEvent::Resize:
            // The cast holds because Watch installs this filter on widgets only.
            FitCaption(static_cast<QWidget*>(watched));
            break;
        case QEvent::LayoutRequest:
            for (QWidget* child : watched->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                FitCaption(child);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Goes down the whole tree because ChildAdded, Show and Resize reach only the widget
    // concerned, not the window. Installing the filter again on the same widget does not double
    // it.
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        FitCaption(widget);
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            Watch(child);
    }
};

} // namespace

bool HasCaption(const QWidget* control) {
    return !CaptionOf(control).trimmed().isEmpty();
}

CaptionPlace PlaceOfCaption(const QWidget* control, const QFont& font) {
    const QFontMetrics metrics(font);
    if (auto* label = qobject_cast<const QLabel*>(control))
        return InLabel(label, metrics);
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return InButton(button, metrics);
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return InGroup(group, metrics);
    return {control->rect(), {}};
}

CaptionPlace PlaceOfCaption(const QWidget* control) {
    return PlaceOfCaption(control, control->font());
}

bool CaptionFits(const QWidget* control, const QFont& font) {
    const CaptionPlace place = PlaceOfCaption(control, font);
    // Touching the edges still fits. An empty text rectangle is contained in no box, so a control
    // without a caption answers false.
    return place.box.contains(place.text);
}

bool CaptionFits(const QWidget* control) {
    return CaptionFits(control, control->font());
}

void FitCaption(QWidget* control) {
    // Without the caption test, an empty control would never count as fitting and would be shrunk
    // to the smallest size.
    if (!HasCaption(control) || InLayout(control))
        return;
    // Polishing may change the font, through a style sheet for instance, so it must happen before
    // the font is read.
    control->ensurePolished();
    QFont font = control->font();
    int size = DesignTextSize(control);
    font.setPixelSize(size);
    // From 9, with 9 and 8 too wide and 7 fitting, this ends at 7. A design size of 6 or less is
    // left as it is.
    while (size > kSmallestTextSize && !CaptionFits(control, font))
        font.setPixelSize(--size);
    // Setting the font only on a change also ends a loop: a new font can bring the parent a
    // LayoutRequest, which fits the control again and finds the same size. A font given in points
    // reports -1 here and so is set in pixels even if nothing shrank.
    if (control->font().pixelSize() != size) {
        keepChildFonts(control);
        control->setFont(font);
    }
}

void KeepCaptionsFitted(QWidget* window) {
    // The window owns the watch as its child, so the two are destroyed together. Captions already
    // present are fitted during this call.
    new CaptionWatch(window);
}

} // namespace platform
