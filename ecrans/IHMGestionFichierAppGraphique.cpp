#include "ecrans/IHMGestionFichierAppGraphique.h"

#include <memory>

#include "app/ListeNetBases.h"
#include "basefiles/GestionnaireFichier.h"
#include "bureau/FicheGlobale.h"
#include "bureau/GestionSkin.h"
#include "bureau/KxFichePatience.h"
#include "bureau/VclDlgs.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Fichiers.h"
#include "ui/ModeleFicheNettoyage.h"

namespace ecrans {

namespace {

QString Q(const core::String& s) { return QString::fromStdU16String(s); }

std::unique_ptr<bureau::TFicheGlobale>& FicheGlobaleInstallee() {
  static std::unique_ptr<bureau::TFicheGlobale> f;
  return f;
}

}  // namespace

core::TRef<core::IProgression> TIHMGestionFichierAppGraphique::CreerPatience(const core::String& ATitre,
                                                                            const core::TKxPatienceOptions& AOptions) {
  const auto gestion = bureau::ObtenirGestionSkin();
  return core::TRef<core::IProgression>(
      new bureau::TKxSkinPatience(nullptr, Q(ATitre), AOptions, gestion ? gestion->GetSkinDataPrincipal() : nullptr));
}

bool TIHMGestionFichierAppGraphique::ChoisirFichierNouvelleBase(core::String& ANomFichier,
                                                               const core::String& ARepertoire,
                                                               const core::String& ASuffixe) {
  std::unique_ptr<bureau::TKxOpenDialog> local;
  bureau::TKxOpenDialog* dialogue = nullptr;
  if (auto* globale = bureau::TFicheGlobale::FicheGlobale())
    dialogue = globale->SaveDialogVLQ;
  else
    dialogue = (local = std::make_unique<bureau::TKxOpenDialog>(nullptr, true)).get();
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

bureau::TypeContexteFicheNettoyage ContexteNettoyageBaseCourante() {
  bureau::TypeContexteFicheNettoyage c;
  const auto* base = business::people::BaseXiVlqCouranteOuNul();
  if (!base) return c;
  c.NomBase = app::GetListeNetBases().NomFichierNetBase(static_cast<core::Integer>(base->RangBase()));
  c.PremiereDateAnnee = business::people::PremiereDateAnnee(*base);
  if (const auto* annee = base->ParametresAnnee()) c.AnneeScolaire = annee->AnneeScolaire();
  return c;
}

void InstallerGestionFichierBureau() {
  if (!FicheGlobaleInstallee()) FicheGlobaleInstallee() = std::make_unique<bureau::TFicheGlobale>();
  basefiles::FabriqueIHMGestionFichier() = [] {
    return core::TRef<basefiles::IIHMGestionFichier>(core::CreerRef<TIHMGestionFichierAppGraphique>());
  };
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = [] {
    return bureau::TFicheNettoyage::AfficherModale(ContexteNettoyageBaseCourante());
  };
}

void DesinstallerGestionFichierBureau() {
  basefiles::FabriqueIHMGestionFichier() = nullptr;
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = ui::ConfirmerNettoyageSansEcran;
  FicheGlobaleInstallee().reset();
}

}  // namespace ecrans
