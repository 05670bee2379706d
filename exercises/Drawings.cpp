#include "exercises/Drawings.h"

#include "notation/KeyboardLayout.h"
#include "notation/KeyboardPainter.h"
#include "notation/StaffLayout.h"
#include "notation/StaffPainter.h"
#include "widgets/Picture.h"
#include "widgets/Twips.h"

#include <memory>

namespace exercises {

namespace {
// A description with its layout, kept alive as long as the picture draws it.
struct Laid {
    explicit Laid(const Drawing& d) : drawing(d) {
        if (auto* staff = std::get_if<notation::StaffModel>(&drawing))
            staffLayout = std::make_unique<notation::StaffLayout>(*staff);
        else
            keyboardLayout = std::make_unique<notation::KeyboardLayout>(
                std::get<notation::KeyboardModel>(drawing));
    }
    QRectF frame() const { return staffLayout ? staffLayout->frame() : keyboardLayout->frame(); }
    void paint(QPainter& p, const QRectF& target) const {
        if (staffLayout)
            notation::StaffPainter::paint(p, *staffLayout, target, paper);
        else
            notation::KeyboardPainter::paint(p, *keyboardLayout, target, paper);
    }
    Drawing drawing;
    std::unique_ptr<notation::StaffLayout> staffLayout;
    std::unique_ptr<notation::KeyboardLayout> keyboardLayout;
};
} // namespace

widgets::Picture* makePicture(QWidget* parent, const PictureData& desc) {
    auto* picture = new widgets::Picture(parent, desc.name);
    auto laid = std::make_shared<Laid>(desc.drawing);
    picture->setPainter([laid](QPainter& p, const QRectF& r) { laid->paint(p, r); });
    twips::setRect(picture, desc.rect);
    return picture;
}

double widthForHeight(const Drawing& drawing, double height) {
    const QRectF f = Laid(drawing).frame();
    return f.height() > 0 ? height * f.width() / f.height() : height;
}

} // namespace exercises
