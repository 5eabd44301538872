#include "model/assessment/TableVlq_MaquetteReleve.h"

#include "core/ChainesRessources.h"

namespace model::assessment {
namespace {

using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_TitreParDefaut = core::DeclarerRessourceChaine(
    {kModuleProgramme, 61243, u"TableVlq_MaquetteReleve_RS_TitreParDefaut", u"Relev\u00E9 du <<P\u00E9riode>>"});
const TRessourceChaine RS_EnTete =
    core::DeclarerRessourceChaine({kModuleProgramme, 61244, u"TableVlq_MaquetteReleve_RS_EnTete", u"QUORVEL"});
const TRessourceChaine RS_SignataireChefEtablissement =
    core::DeclarerRessourceChaine({kModuleProgramme, 61245, u"TableVlq_MaquetteReleve_RS_SignataireChefEtablissement",
                                   u"Le Chef d'\u00E9tablissement"});

[[maybe_unused]] const bool kTexteDeclare = core::DeclarerTexteParDefaut(kCleMaquetteReleveStandard, u"Standard");

}  // namespace

void TXiMaquetteReleve::InitialiserArticle(TypeMaquetteReleve& M) {
  ViderArticle(M);
  M.TitreReleve = core::ChargerChaine(RS_TitreParDefaut);
  M.AfficherEnteteEtablissement = true;
  M.NomEntete = core::ChargerChaine(RS_EnTete);
  M.AfficherNaissance = M.AfficherEffectif = true;
  M.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  M.AfficherAbsence = M.AfficherRetard = M.AfficherCommentaire = M.AfficherCoefficients = true;
  M.OrientationPortrait = true;
  M.AfficherSignature = false;
  M.NomSignataire = core::ChargerChaine(RS_SignataireChefEtablissement);
  for (TypeEsthetiqueReleve& e : M.EsthetiqueReleve.Elements) e = {false, kCouleurFondBlocParDefaut};
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeMaquetteReleve);
