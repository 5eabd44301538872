#include "basefiles/IHMGestionFichier.h"

#include "app/ListeNetBases.h"
#include "core/BoiteMessage.h"
#include "core/DialoguesFichiers.h"
#include "core/Traduction.h"
#include "objectdb/OrdresReseau.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace basefiles {

String TexteGestionFichier(const String& ACle) {
  static const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"VlqConstVersionUlterieure",
       u"Cette base a été enregistrée par une version ultérieure du logiciel : mettez le logiciel à jour pour la lire."},
      {u"VlqGestionnaireFichierErreurEcritureFichierSauvegarde", u"Erreur d'écriture du fichier de sauvegarde de la base."},
      {u"VlqReseauEnregistrementEnCours", u"Enregistrement en cours"},
      {u"VlqPreferenceFichiersmanquants", u"%d fichier(s) de la base sont manquants. Voulez-vous continuer ?"},
      {u"VlqPreferenceBaseVELMAREIncomplete", u"Base incomplète"},
      {u"VlqFichierEnregistrerNouveauSous", u"Enregistrer la nouvelle base sous"},
      {u"VlqFichierfichierExisteDeja", u"Ce fichier existe déjà. Voulez-vous le remplacer ?"},
      {u"VlqFichierCreerCopieBase", u"Créer une copie de la base"},
      {u"VlqFichierCopie", u"Copie de "},
      {u"EcnMenusCopieDeLaBase", u"Copie de la base"},
  };
  String t = core::Traduire(ACle);
  if (!t.empty()) return t;
  for (const auto& [cle, texte] : textes)
    if (ACle == cle) return texte;
  return ACle;
}

String MessageException(const std::exception& AException) {
  if (const auto* e = dynamic_cast<const objectdb::EExceptionNet*>(&AException)) {
    if (const auto r = const_cast<objectdb::EExceptionNet*>(e)->GetResultat()) return r->GetMessage();
  }
  if (const auto* e = dynamic_cast<const core::EExceptionSerialisable*>(&AException)) return e->Message();
  return platform::U16(AException.what());
}

TFabriqueIHMGestionFichier& FabriqueIHMGestionFichier() {
  static platform::EtatProcessus<TFabriqueIHMGestionFichier> f("basefiles.FabriqueIHMGestionFichier");
  return *f;
}

TRef<IIHMGestionFichier> CreerIHMGestionFichier() {
  if (const auto& fabrique = FabriqueIHMGestionFichier())
    if (TRef<IIHMGestionFichier> ihm = fabrique()) return ihm;
  return TRef<IIHMGestionFichier>(core::CreerRef<TIHMGestionFichierSansEcran>());
}

TRef<core::IProgression> TIHMGestionFichierSansEcran::CreerPatience(const String& ATitre,
                                                                   const core::TKxPatienceOptions& AOptions) {
  return core::CreerProgression(ATitre, AOptions);
}

bool TIHMGestionFichierSansEcran::GererException(const std::exception& AException) {
  GererMessageErreur(MessageException(AException), String());
  return true;
}

void TIHMGestionFichierSansEcran::GererMessageErreur(const String& AMessage, const String& ATitre) {
  if (AMessage.empty()) return;
  auto& bases = app::GetListeNetBases();
  const core::Integer rang = bases.RangCourant;
  bases.RangCourant = 0;
  const platform::GardeSortie remettre([&] { bases.RangCourant = rang; });
  core::AfficherBoiteMessage(true, AMessage, ATitre, core::TZkTMsgDlgType::MDTAlerte, 8);
}

bool TIHMGestionFichierSansEcran::ChoisirFichierNouvelleBase(String& ANomFichier, const String& ARepertoire,
                                                            const String& ASuffixe) {
  core::TQuestionFichier q;
  q.Genre = core::TGenreDialogueFichier::Enregistrer;
  q.Titre = TexteGestionFichier(u"VlqFichierEnregistrerNouveauSous");
  q.NomFichier = u"Sans_Nom";
  q.RepertoireInitial = ARepertoire;
  q.Filtre = u"(*" + ASuffixe + u")|*" + ASuffixe;
  q.Extension = ASuffixe;
  const core::TReponseFichier r = core::DialoguesFichiers().Enregistrer(q);
  if (!r.Confirme) return false;
  ANomFichier = r.NomFichier;
  if (!platform::VersChemin(ANomFichier).has_extension()) ANomFichier += ASuffixe;
  return true;
}

bool TIHMGestionFichierSansEcran::ConfirmerEcrasementFichier() {
  return core::AfficherBoiteMessage(true, TexteGestionFichier(u"VlqFichierfichierExisteDeja"), String(),
                                    core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) == core::mrYes;
}

objectdb::TInfosFichierEnregistrerSous& TIHMGestionFichierSansEcran::GetInfosEnregistrerSous(const String& ARepertoire) {
  if (!FInfosEnregistrerSous) {
    FInfosEnregistrerSous = std::make_unique<objectdb::TInfosFichierEnregistrerSous>();
    FInfosEnregistrerSous->InitChoixUtilisateur(ARepertoire);
  }
  return *FInfosEnregistrerSous;
}

bool TIHMGestionFichierSansEcran::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IIHMGestionFichier>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles
