#include "desktop/screens/PanelTexte.h"

#include <QMouseEvent>

#include "desktop/widgets/Saisies.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens {

TPanelTexte::TPanelTexte(QWidget* AParent) : desktop::widgets::TKxbsSkinPanelEdit(AParent), FTexte(new QLabel(this)) {
  FTexte->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect TPanelTexte::ZoneEdition() const { return ClientRectEdit(desktop::widgets::EnumTypeEdition::TE_CHAINE); }

std::optional<QString> TPanelTexte::Saisir(QWidget& AOwner, core::Integer ALongueurMax) {
  if (desktop::rules::TerminerSaisieEnCellule(false)) return std::nullopt;
  core::String texte = Texte().toStdU16String();
  desktop::rules::TypeToucheDeValidation touche = desktop::rules::TypeToucheDeValidation::tvAucune;
  const QRect zone = ZoneEdition().translated(mapTo(&AOwner, QPoint(0, 0)));
  if (!desktop::widgets::SaisirDansRectangle(AOwner, desktop::widgets::TSimpleDataType::sftString, zone, ALongueurMax, true, false, true,
                                   desktop::widgets::ValidationParRetourOuTabulation, touche, texte))
    return std::nullopt;
  SetTexte(QString::fromStdU16String(texte));
  return Texte();
}

void TPanelTexte::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled() && OnClick) OnClick();
  desktop::widgets::TKxbsSkinPanelEdit::mousePressEvent(e);
}

void TPanelTexte::resizeEvent(QResizeEvent* e) {
  desktop::widgets::TKxbsSkinPanelEdit::resizeEvent(e);
  FTexte->setGeometry(ZoneEdition());
}

}  // namespace desktop::screens
