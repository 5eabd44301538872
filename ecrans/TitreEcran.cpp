#include "ecrans/TitreEcran.h"

#include "bureau/KxSkinPanelTitre.h"

namespace ecrans {

QWidget* CreerTitreEcran(QWidget* AParent, const QString& ACaption, const QString& AIdentifiantAide) {
  auto* titre = new bureau::TKxSkinPanelTitre(AParent);
  titre->setObjectName(QStringLiteral("PanelTitre"));
  titre->SetCaption(ACaption);
  if (!AIdentifiantAide.isEmpty()) {
    titre->SetBouton(bureau::TBoutonTitre::Aide, true);
    titre->SetIdentifiantAide(AIdentifiantAide);
  }
  return titre;
}

QString CaptionTitreEcran(const QWidget* ATitre) {
  const auto* t = dynamic_cast<const bureau::TKxSkinPanelTitre*>(ATitre);
  return t ? t->Caption() : QString();
}

QString AideTitreEcran(const QWidget* ATitre) {
  const auto* t = dynamic_cast<const bureau::TKxSkinPanelTitre*>(ATitre);
  return t && t->Bouton(bureau::TBoutonTitre::Aide) ? t->IdentifiantAide() : QString();
}

}  // namespace ecrans
