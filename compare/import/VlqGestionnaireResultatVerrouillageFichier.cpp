#include "compare/import/VlqGestionnaireResultatVerrouillageFichier.h"

#include <filesystem>

#include "core/BoiteMessage.h"
#include "core/ChainesRessources.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetFichier.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace compare::import {

namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_TousFichiersBaseEnLectureSeule = DeclarerRessourceChaine(
    {kModuleProgramme, 56501, u"VlqGestionnaireResultatVerrouillageFichier_RS_TousFichiersBaseEnLectureSeule",
     u"la base %s est en lecture seule."});
const TRessourceChaine RS_FichiersEnLectureSeule = DeclarerRessourceChaine(
    {kModuleProgramme, 56502, u"VlqGestionnaireResultatVerrouillageFichier_RS_FichiersEnLectureSeule",
     u"%d/%d fichiers de la base %s sont en lecture seule."});
const TRessourceChaine RS_TousFichiersBaseEnCoursUtilisation = DeclarerRessourceChaine(
    {kModuleProgramme, 56503, u"VlqGestionnaireResultatVerrouillageFichier_RS_TousFichiersBaseEnCoursUtilisation",
     u"la base %s est en cours d'utilisation."});
const TRessourceChaine RS_FichiersEnCoursUtilisation = DeclarerRessourceChaine(
    {kModuleProgramme, 56504, u"VlqGestionnaireResultatVerrouillageFichier_RS_FichiersEnCoursUtilisation",
     u"%d/%d fichiers de la base %s sont en cours d'utilisation."});
const TRessourceChaine RS_DroitEcritureInsuffisant = DeclarerRessourceChaine(
    {kModuleProgramme, 56505, u"VlqGestionnaireResultatVerrouillageFichier_RS_DroitEcritureInsuffisant",
     u"Vous ne possédez pas les droits permettant d'écrire le fichier %s"});

String Texte(const TRessourceChaine& ARessource, const std::vector<String>& AArguments) {
  return core::FormaterTexte(core::ChargerChaine(ARessource), AArguments);
}
String Nombre(Integer AValeur) { return platform::Utf8VersUtf16(std::to_string(AValeur)); }

String RepertoireDe(const String& AFichier) {
  return platform::DepuisChemin(platform::VersChemin(AFichier).parent_path());
}

// The message of a failure; empty when there is nothing to say (no failed file).
String MessageEchec(const String& APremierEchec, bool APremierExiste, Integer ASansDroit, Integer AEchecs,
                    const String& ANomBase, Integer ANombreFichiers) {
  if (!APremierExiste) return Texte(RS_DroitEcritureInsuffisant, {APremierEchec});
  if (ASansDroit > 0) {
    if (ASansDroit == ANombreFichiers) return Texte(RS_TousFichiersBaseEnLectureSeule, {ANomBase});
    return Texte(RS_FichiersEnLectureSeule, {Nombre(ASansDroit), Nombre(ANombreFichiers), ANomBase});
  }
  if (AEchecs == 0) return {};
  if (AEchecs == ANombreFichiers) return Texte(RS_TousFichiersBaseEnCoursUtilisation, {ANomBase});
  return Texte(RS_FichiersEnCoursUtilisation, {Nombre(AEchecs), Nombre(ANombreFichiers), ANomBase});
}

}  // namespace

Integer TGestionnaireResultatVerrouillageFichier::NombreFichiersSansDroitEcriture(
    const std::vector<String>& AListeFichierEnEchec) const {
  Integer n = 0;
  for (const String& f : AListeFichierEnEchec) {
    if (!platform::TFile::Exists(f)) continue;
    const String repertoire = RepertoireDe(f);
    const bool droit =
        FDroitEcriture ? FDroitEcriture(repertoire) : platform::TFile::DroitReelDEcrireDansRepertoire(repertoire);
    if (!droit) ++n;
  }
  return n;
}

void TGestionnaireResultatVerrouillageFichier::LeverExceptionVerrouillage(
    objectdb::TNetBase& ANetBase, const std::vector<String>& AListeFichierEnEchec, bool AAvecMessage) {
  const Integer n = ANetBase.GetNbNetFichiers();
  LeverExceptionVerrouillage(n > 0 ? ANetBase.GetNetFichier(0)->GetNomFichier() : String(), n, AListeFichierEnEchec,
                             AAvecMessage);
}

void TGestionnaireResultatVerrouillageFichier::LeverExceptionVerrouillage(const String& ANomPremierFichierBase,
                                                                          Integer ANombreFichiersBase,
                                                                          const std::vector<String>& AListeFichierEnEchec,
                                                                          bool AAvecMessage) {
  const String premierEchec = AListeFichierEnEchec.empty() ? String() : AListeFichierEnEchec.front();
  // An empty list names no file that could be missing.
  const bool premierExiste = AListeFichierEnEchec.empty() || platform::TFile::Exists(premierEchec);
  const String message =
      MessageEchec(premierEchec, premierExiste, NombreFichiersSansDroitEcriture(AListeFichierEnEchec),
                   static_cast<Integer>(AListeFichierEnEchec.size()), ANomPremierFichierBase, ANombreFichiersBase);
  core::TRef<core::IResultat> resultat;
  if (!message.empty()) resultat = core::TRef<core::IResultat>(core::NouvelleErreur(message));
  if (AAvecMessage && !FModeAucunMessage && resultat) {
    // The box reads its texts outside any base.
    platform::Surcharge rang(model::queries::TContexteBaseCourante::RangBaseCourante(), 0u);
    (void)core::AfficherBoiteMessage(true, resultat->GetMessage(), String(), core::TZkTMsgDlgType::MDTAlerte, 0);
  }
  throw objectdb::EExceptionVerrouillageFichier(resultat);
}

}  // namespace compare::import
