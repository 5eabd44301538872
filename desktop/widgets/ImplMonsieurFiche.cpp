#include "desktop/widgets/ImplMonsieurFiche.h"

#include <QString>
#include <memory>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxCadreTraductionEditeur.h"
#include "desktop/widgets/KxFrame.h"
#include "core/InterfacesApplication.h"
#include "desktop/rules/TitreMessageFormate.h"

namespace desktop::widgets {

namespace {
QString VersQString(core::StringView s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

TKxbsSkinData* SkinDataDuGestionnaire() {
  const auto gestion = ObtenirGestionSkin();
  if (!gestion) return nullptr;
  try {
    return gestion->GetSkinDataPrincipal();
  } catch (...) {
    return nullptr;
  }
}
}  // namespace

bool TMonsieurFiche::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IMonsieurFiche>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::Integer TMonsieurFiche::AfficherMessageFormate(core::StringView AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  core::Integer resultat = 0;
  try {
    auto editeur = std::make_unique<TKxTraductionEditeur>(FenetrePrincipale(), SkinDataDuGestionnaire(),
                                                          TypeEnvironnementEditeur::EEApplication);
    editeur->Charger(VersQString(AIdentifiant));
    if (TKxCustomBoiteDeDialogue* d = editeur->MessageFormatte()) resultat = d->ShowModal();
  } catch (...) {
    // A missing or broken message shows nothing.
    core::JournaliserExceptionIgnoree(u"AfficherMessageFormate", core::String(AIdentifiant));
    resultat = 0;
  }
  return resultat;
}

core::String TMonsieurFiche::TitreMessageFormate(core::StringView AIdentifiant) {
  try {
    if (const auto texte = TexteRessourceDfm(VersQString(AIdentifiant))) return desktop::rules::TitreMessageFormate(*texte);
  } catch (...) {
  }
  return {};
}

void TMonsieurFiche::AfficherAide(core::StringView AIdentifiant) { (void)AfficherMessageFormate(AIdentifiant); }

core::String TMonsieurFiche::TitreAide(core::StringView AIdentifiant) { return TitreMessageFormate(AIdentifiant); }

void InstallerMonsieurFiche() {
  auto service = core::CreerRef<TMonsieurFiche>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                           static_cast<IMonsieurFiche*>(service.Get()));
}

}  // namespace desktop::widgets
