#pragma once
// The title band of a settings screen, made in a unit of its own: the band's
// flat buttons and the skinned entry fields' popup menus do not share one
// unit yet (two different bureau::TNotifyEvent).
#include <QString>
#include <QWidget>

namespace ecrans {

// A skinned main title band captioned ACaption; with a help key, its help
// button shows that page through the help service.
QWidget* CreerTitreEcran(QWidget* AParent, const QString& ACaption, const QString& AIdentifiantAide = {});
// The band's caption and help key (empty when it has no help button).
QString CaptionTitreEcran(const QWidget* ATitre);
QString AideTitreEcran(const QWidget* ATitre);

}  // namespace ecrans
