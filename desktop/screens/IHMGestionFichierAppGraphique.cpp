#include "desktop/screens/IHMGestionFichierAppGraphique.h"

#include <memory>

#include "app/ListeNetBases.h"
#include "basefiles/GestionnaireFichier.h"
#include "desktop/widgets/FicheGlobale.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFichePatience.h"
#include "desktop/widgets/TexteQt.h"
#include "desktop/widgets/VclDlgs.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Fichiers.h"
#include "desktop/rules/ModeleFicheNettoyage.h"

namespace desktop::screens {

namespace {

using desktop::widgets::Q;

std::unique_ptr<desktop::widgets::TFicheGlobale>& FicheGlobaleInstallee() {
  static std::unique_ptr<desktop::widgets::TFicheGlobale> f;
  return f;
}

}  // namespace

core::TRef<core::IProgression> TIHMGestionFichierAppGraphique::CreerPatience(const core::String& ATitre,
                                                                            const core::TKxPatienceOptions& AOptions) {
  const auto gestion = desktop::widgets::ObtenirGestionSkin();
  return core::TRef<core::IProgression>(
      new desktop::widgets::TKxSkinPatience(nullptr, Q(ATitre), AOptions, gestion ? gestion->GetSkinDataPrincipal() : nullptr));
}

bool TIHMGestionFichierAppGraphique::ChoisirFichierNouvelleBase(core::String& ANomFichier,
                                                               const core::String& ARepertoire,
                                                               const core::String& ASuffixe) {
  std::unique_ptr<desktop::widgets::TKxOpenDialog> local;
  desktop::widgets::TKxOpenDialog* dialogue = nullptr;
  if (auto* globale = desktop::widgets::TFicheGlobale::FicheGlobale())
    dialogue = globale->SaveDialogVLQ;
  else
    dialogue = (local = std::make_unique<desktop::widgets::TKxOpenDialog>(nullptr, true)).get();
  dialogue->Title = basefiles::TexteGestionFichier(u"VlqFichierEnregistrerNouveauSous");
  dialogue->SetFileName(u"Sans_Nom");
  dialogue->InitialDir = ARepertoire;
  dialogue->SetFilter(u"(*" + ASuffixe + u")|*" + ASuffixe);
  // The suffix is ours to add, on a name without extension only.
  dialogue->DefaultExt.clear();
  if (!dialogue->Execute()) return false;
  ANomFichier = dialogue->FileName();
  if (!platform::VersChemin(ANomFichier).has_extension()) ANomFichier += ASuffixe;
  return true;
}

desktop::widgets::TypeContexteFicheNettoyage ContexteNettoyageBaseCourante() {
  desktop::widgets::TypeContexteFicheNettoyage c;
  const auto* base = business::people::BaseXiVlqCouranteOuNul();
  if (!base) return c;
  c.NomBase = app::GetListeNetBases().NomFichierNetBase(static_cast<core::Integer>(base->RangBase()));
  c.PremiereDateAnnee = business::people::PremiereDateAnnee(*base);
  if (const auto* annee = base->ParametresAnnee()) c.AnneeScolaire = annee->AnneeScolaire();
  return c;
}

void InstallerGestionFichierBureau() {
  if (!FicheGlobaleInstallee()) FicheGlobaleInstallee() = std::make_unique<desktop::widgets::TFicheGlobale>();
  basefiles::FabriqueIHMGestionFichier() = [] {
    return core::TRef<basefiles::IIHMGestionFichier>(core::CreerRef<TIHMGestionFichierAppGraphique>());
  };
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = [] {
    return desktop::widgets::TFicheNettoyage::AfficherModale(ContexteNettoyageBaseCourante());
  };
}

void DesinstallerGestionFichierBureau() {
  basefiles::FabriqueIHMGestionFichier() = nullptr;
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = desktop::rules::ConfirmerNettoyageSansEcran;
  FicheGlobaleInstallee().reset();
}

}  // namespace desktop::screens
