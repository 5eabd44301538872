#include "business/assessment/VlqInfosBrevetEleve.h"

#include <algorithm>

#include "business/assessment/VlqService.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"

namespace business::assessment {

namespace {

namespace mc = model::contracts;
using model::assessment::TypeRelationEleveService;
using model::shared::TypeGenrePeriodeNotation;

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

const TRessourceChaine RS_NiveauA2LangueRegionaleNonValide = DeclarerRessourceChaine(
    {kModuleProgramme, 21071, u"VlqInfosBrevetEleve_RS_NiveauA2LangueRegionaleNonValide", u"Non valid\u00E9"});
const TRessourceChaine RS_NiveauA2LangueRegionaleValide = DeclarerRessourceChaine(
    {kModuleProgramme, 21072, u"VlqInfosBrevetEleve_RS_NiveauA2LangueRegionaleValide", u"Valid\u00E9"});
const TRessourceChaine RS_NiveauA2LangueRegionaleAbsent = DeclarerRessourceChaine(
    {kModuleProgramme, 21073, u"VlqInfosBrevetEleve_RS_NiveauA2LangueRegionaleAbsent", u"Absent"});

// The product base of the current base number; null when none is registered.
model::queries::TBaseXiVlq* Base() {
  using model::queries::TContexteBaseCourante;
  return TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
}
model::assessment::TXiInfosBrevetEleve* TableInfos() {
  auto* b = Base();
  return b ? b->XiInfosBrevetEleve() : nullptr;
}
model::assessment::TXiRelationEleveService* TableRelations() {
  auto* b = Base();
  return b ? b->XiRelationEleveService() : nullptr;
}

template <class F>
bool AppelerInfos(F&& AAppel) {
  return mc::EnveloppeBooleenne<mc::IServiceInfosBrevetEleve>(BaseVlq().Proxies, std::forward<F>(AAppel));
}
template <class F>
bool AppelerRelations(F&& AAppel) {
  return mc::EnveloppeBooleenne<mc::IServiceRelationEleveService>(BaseVlq().Proxies, std::forward<F>(AAppel));
}

Cardinal NumeroEleveCourant() {
  const auto* eleves = BaseVlq().Eleves;
  return eleves ? eleves->NumArticleCourant : 0;
}

}  // namespace

// ---- exam information

bool CreerInfosBrevetEleve(Cardinal ANumeroEleve, Cardinal ANumeroRelationElevePilier) {
  auto* infos = TableInfos();
  if (!infos) return false;
  return mc::EnveloppeCreation<mc::IServiceInfosBrevetEleve>(
      BaseVlq().Proxies, *infos, [&](mc::IServiceInfosBrevetEleve& s, Cardinal& cree) {
        return s.Creer(ANumeroEleve, ANumeroRelationElevePilier, cree);
      });
}

bool ModifierRelationElevePilierInfosBrevet(Cardinal ANumeroInfosBrevet, Cardinal ANumeroRelationElevePilier) {
  return AppelerInfos([&](mc::IServiceInfosBrevetEleve& s) {
    return s.ModifierRelationElevePilier(ANumeroInfosBrevet, ANumeroRelationElevePilier);
  });
}

bool ChercherInfosBrevetDeLEleve(Cardinal ANumeroEleve) {
  auto* infos = TableInfos();
  if (!infos) return false;
  const TCardinalDynArray trouves = infos->NumerosArticlesDEleveNumero(ANumeroEleve);
  const bool un = trouves.size() == 1;
  infos->AccederParNumero(un ? trouves.front() : 0);
  return un;
}

TypeAvisBrevet AvisBrevetDeLEleveCourant() {
  auto* infos = TableInfos();
  const Cardinal eleve = NumeroEleveCourant();
  if (!infos || eleve == 0) return TypeAvisBrevet::Avis_NonRempli;
  const auto* lu = infos->Lire(TInfosBrevetEleve::GetArticleNumero(eleve));
  return lu ? lu->AvisBrevet : TypeAvisBrevet::Avis_NonRempli;
}

String TexteAvisBrevet(TypeAvisBrevet AAvis, bool AAvecNonRempli) {
  switch (AAvis) {
    case TypeAvisBrevet::Avis_Favorable:
      return core::Traduire(u"VlqConstAvisBrevetFavorable");
    case TypeAvisBrevet::Avis_Doit_Faire_Ses_Preuves:
      return core::Traduire(u"VlqConstAvisBrevetDoitFaireSesPreuves");
    default:
      return AAvecNonRempli ? core::Traduire(u"VlqConstNonRempli") : String();
  }
}

Cardinal TInfosBrevetEleve::GetArticleNumero(Cardinal ANumeroEleve) {
  auto* infos = TableInfos();
  if (!infos) return 0;
  const Cardinal n = infos->NumeroArticleDEleveNumero(ANumeroEleve);
  // A search on the index: the row found counts only when it is the student's.
  const auto* lu = infos->Lire(n);
  return lu && lu->NumeroEleve == ANumeroEleve ? n : 0;
}

String TInfosBrevetEleve::StrLibelleMatiereLVEDEleve(Cardinal ANumeroEleve) {
  auto* infos = TableInfos();
  if (!infos) return {};
  const Cardinal service = infos->NumeroServiceLVEDEleve(ANumeroEleve);
  return service == 0 ? String() : TService::StrLibelleMatiere(service);
}

Cardinal TInfosBrevetEleve::EvaluationA2LangueRegionaleDEleve(Cardinal ANumeroEleve) {
  auto* infos = TableInfos();
  const auto* lu = infos ? infos->Lire(GetArticleNumero(ANumeroEleve)) : nullptr;
  return lu ? lu->EvaluationA2LangueRegionale : 0;
}

void TInfosBrevetEleve::StrEvaluationA2LangueRegionaleDEleve(Cardinal ANumeroEleve, String& AChaine) {
  switch (EvaluationA2LangueRegionaleDEleve(ANumeroEleve)) {
    case 1:
      AChaine = core::ChargerChaine(RS_NiveauA2LangueRegionaleValide);
      break;
    case 2:
      AChaine = core::ChargerChaine(RS_NiveauA2LangueRegionaleNonValide);
      break;
    case 3:
      AChaine = core::ChargerChaine(RS_NiveauA2LangueRegionaleAbsent);
      break;
    default:
      break;
  }
}

void TInfosBrevetEleve::EvaluationA2LangueRegionaleDeTableauEleves(const TCardinalDynArray& AEleves,
                                                                   TCardinalDynArray& AEvaluations) {
  AEvaluations.clear();
  for (const Cardinal e : AEleves) {
    const Cardinal v = EvaluationA2LangueRegionaleDEleve(e);
    if (std::find(AEvaluations.begin(), AEvaluations.end(), v) == AEvaluations.end()) AEvaluations.push_back(v);
  }
}

// ---- student-service relations

bool CreerRelationEleveService(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeService, Cardinal ABonus) {
  auto* relations = TableRelations();
  if (!relations) return false;
  return mc::EnveloppeCreation<mc::IServiceRelationEleveService>(
      BaseVlq().Proxies, *relations, [&](mc::IServiceRelationEleveService& s, Cardinal& cree) {
        return s.Creer(ANumeroEleve, ANumeroRelationPeriodeService, ABonus, cree);
      });
}

bool CreerRelationEleveServicePourPeriode(Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroPeriode,
                                          Cardinal ABonus) {
  auto* b = Base();
  if (!b) return false;
  const Cardinal rps =
      b->XiRelationPeriodeNotationService()->NumeroRelationPourPeriodeNotationEtService(ANumeroPeriode, ANumeroService);
  return rps != 0 && CreerRelationEleveService(ANumeroEleve, rps, ABonus);
}

bool ModifierRelationPeriodeServiceDeRelation(Cardinal ANumeroRelation, Cardinal ANumeroRelationPeriodeService) {
  return AppelerRelations([&](mc::IServiceRelationEleveService& s) {
    return s.ModifierNumeroRelationPeriodeService(ANumeroRelation, ANumeroRelationPeriodeService);
  });
}

bool ModifierRelationPeriodeServiceDeRelationCourante(Cardinal ANumeroRelationPeriodeService) {
  auto* relations = TableRelations();
  return relations && ModifierRelationPeriodeServiceDeRelation(relations->NumArticleCourant,
                                                               ANumeroRelationPeriodeService);
}

bool SupprimerRelationEleveService(Cardinal ANumeroRelation) {
  return AppelerRelations([&](mc::IServiceRelationEleveService& s) { return s.Supprimer(ANumeroRelation); });
}

bool SupprimerRelationEleveServiceCourante() {
  auto* relations = TableRelations();
  return relations && SupprimerRelationEleveService(relations->NumArticleCourant);
}

bool SupprimerRelationsEleveService(const TCardinalDynArray& ARelations) {
  return mc::EnveloppeTableau<mc::IServiceRelationEleveService>(
      BaseVlq().Proxies, ARelations,
      [](mc::IServiceRelationEleveService& s, const TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
        return s.SupprimerTableau(t, o);
      });
}

namespace {

// What becomes of a relation of standard period p (0 to 5: trimesters 1 to
// 3, semesters 1 and 2, the year): the period it moves to, then those it is
// created for; no move and no creation deletes it; kRien leaves it alone.
constexpr int kRien = -1;
constexpr int kSupprimer = -2;
struct TypeConversion {
  int Deplacer;
  int Creer[2];
};
constexpr int T1 = 0, T2 = 1, T3 = 2, S1 = 3, S2 = 4, A = 5;
constexpr TypeConversion kAucune{kRien, {kRien, kRien}};

TypeConversion Conversion(TypeConversionPeriodeRelation AMode, int APeriode) {
  using M = TypeConversionPeriodeRelation;
  switch (AMode) {
    case M::VersTrimestres:
      if (APeriode == S1) return {T1, {kRien, kRien}};
      if (APeriode == S2) return {T2, {T3, kRien}};
      if (APeriode == A) return {T1, {T2, T3}};
      break;
    case M::VersSemestres:
      if (APeriode == T1) return {S1, {kRien, kRien}};
      if (APeriode == T2) return {S2, {kRien, kRien}};
      if (APeriode == T3) return {kSupprimer, {kRien, kRien}};
      if (APeriode == A) return {S1, {S2, kRien}};
      break;
    case M::VersAnnee:
      if (APeriode == T1 || APeriode == S1) return {A, {kRien, kRien}};
      if (APeriode == T2 || APeriode == T3 || APeriode == S2) return {kSupprimer, {kRien, kRien}};
      break;
  }
  return kAucune;
}

}  // namespace

void ConvertirPeriodeRelationEleveServiceCourante(TypeConversionPeriodeRelation AMode) {
  auto* b = Base();
  if (!b) return;
  auto& relations = *b->XiRelationEleveService();
  auto& periodesServices = *b->XiRelationPeriodeNotationService();
  auto& periodes = *b->XiPeriodeNotation();
  const TypeRelationEleveService* relation = relations.Lire(relations.NumArticleCourant);
  if (!relation) return;
  const auto* ps = periodesServices.Lire(relation->NumeroRelationPeriodeNotationService);
  if (!ps) return;
  const TypeGenrePeriodeNotation genre = periodes.GetGenrePeriode(ps->NumeroPeriodeNotation);
  if (genre == TypeGenrePeriodeNotation::pnUtilisateur) return;
  const TypeConversion c = Conversion(AMode, static_cast<int>(genre));
  if (c.Deplacer == kRien) return;
  // Read before any call: a call may move the table or change the row.
  const Cardinal numero = relations.NumArticleCourant;
  const Cardinal eleve = relation->NumeroEleve;
  const Cardinal bonus = relation->Bonus;
  const Cardinal service = ps->NumeroService;
  const auto std = [&](int APeriode) { return periodes.GetPeriodeStd(static_cast<TypeGenrePeriodeNotation>(APeriode)); };
  if (c.Deplacer == kSupprimer) {
    SupprimerRelationEleveService(numero);
    return;
  }
  const Cardinal vers = periodesServices.NumeroRelationPourPeriodeNotationEtService(std(c.Deplacer), service);
  if (vers != 0) ModifierRelationPeriodeServiceDeRelation(numero, vers);
  for (const int p : c.Creer)
    if (p != kRien) CreerRelationEleveServicePourPeriode(eleve, service, std(p), bonus);
}

bool ParcourirRelationsEleveServiceDeLEleveCourant(const TRappelParcours& ARappel) {
  auto* relations = TableRelations();
  const Cardinal eleve = NumeroEleveCourant();
  if (!relations || eleve == 0) return false;
  TSauvegardeCurseur garde(relations);
  for (const Cardinal n : relations->NumerosArticlesDEleveNumero(eleve)) {
    if (!relations->AccederParNumero(n)) continue;
    if (ARappel()) return true;
  }
  return false;
}

}  // namespace business::assessment
