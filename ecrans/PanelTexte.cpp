#include "ecrans/PanelTexte.h"

#include <QMouseEvent>

#include "bureau/Saisies.h"
#include "ui/EtatSaisie.h"

namespace ecrans {

TPanelTexte::TPanelTexte(QWidget* AParent) : bureau::TKxbsSkinPanelEdit(AParent), FTexte(new QLabel(this)) {
  FTexte->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect TPanelTexte::ZoneEdition() const { return ClientRectEdit(bureau::EnumTypeEdition::TE_CHAINE); }

std::optional<QString> TPanelTexte::Saisir(QWidget& AOwner, core::Integer ALongueurMax) {
  if (ui::TerminerSaisieEnCellule(false)) return std::nullopt;
  core::String texte = Texte().toStdU16String();
  ui::TypeToucheDeValidation touche = ui::TypeToucheDeValidation::tvAucune;
  const QRect zone = ZoneEdition().translated(mapTo(&AOwner, QPoint(0, 0)));
  if (!bureau::SaisirDansRectangle(AOwner, bureau::TSimpleDataType::sftString, zone, ALongueurMax, true, false, true,
                                   bureau::ValidationParRetourOuTabulation, touche, texte))
    return std::nullopt;
  SetTexte(QString::fromStdU16String(texte));
  return Texte();
}

void TPanelTexte::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled() && OnClick) OnClick();
  bureau::TKxbsSkinPanelEdit::mousePressEvent(e);
}

void TPanelTexte::resizeEvent(QResizeEvent* e) {
  bureau::TKxbsSkinPanelEdit::resizeEvent(e);
  FTexte->setGeometry(ZoneEdition());
}

}  // namespace ecrans
