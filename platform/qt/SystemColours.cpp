#include "platform/qt/SystemColours.h"

#include <QGuiApplication>

namespace {

// Qt has no role for the far end of a caption gradient; a lighter highlight looks like the platform's own.
constexpr int kGradientLightness = 160;

}  // namespace

QColor SystemColours::Get(Role role, const QPalette& palette)
{
    switch (role) {
        case Role::BtnFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case Role::BtnHighlight:
            return palette.color(QPalette::Active, QPalette::Light);
        case Role::BtnShadow:
            return palette.color(QPalette::Active, QPalette::Dark);
        case Role::ActiveCaption:
            return palette.color(QPalette::Active, QPalette::Highlight);
        case Role::GradientActiveCaption:
            return palette.color(QPalette::Active, QPalette::Highlight).lighter(kGradientLightness);
        case Role::CaptionText:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    return {};
}

QColor SystemColours::Get(Role role)
{
    return Get(role, QGuiApplication::palette());
}
