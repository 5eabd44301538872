#include "model/queries/Requetes_CompetenceEleve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/ListeDistincte.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "objectdb/HookPerime.h"

namespace model::queries {

using model::shared::TypeEvaluationCompetence;
using TEC = TypeEvaluationCompetence;

core::Integer PourcentageArrondi(core::Integer AValides, core::Integer ATotal) {
  if (ATotal == 0) return 0;
  const double x = static_cast<double>(AValides * 100) / static_cast<double>(ATotal);
  const double bas = std::floor(x);
  const double reste = x - bas;
  double r = bas;
  if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0.0)) r = bas + 1;
  return static_cast<core::Integer>(r);
}

bool TRequetesCompetenceEleve::TBilan::Conclure(TypeEvaluationCompetence& AEvaluation) const {
  if (Examines == 0) return false;
  AEvaluation = TousAcquis ? TEC::TEC_Acquis : TEC::TEC_NonRempli;
  return true;
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsEvaluationEleveDEvaluationEtEleve(
    Cardinal ANumeroEvaluation, Cardinal ANumeroEleve) {
  TListeDistincte r;
  for (const Cardinal item : FXiRelationEvaluationSousItem->NumerosArticlesDEvaluationNumero(ANumeroEvaluation))
    if (const Cardinal n =
            FXiRelationEvaluationEleve->NumeroArticleDeRelationEvaluationSousItemEtEleve(item, ANumeroEleve))
      r.Ajouter(n);
  return r.Extraire();
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosServicesDeLangueParDefautDEleve(Cardinal ANumeroPilier,
                                                                                   Cardinal ANumeroEleve) {
  if (ANumeroPilier != 0 && FXiPilierDeCompetence->LePilierDeCompetenceEstLVEA2(ANumeroPilier))
    return FRequetesServiceNotation->NumerosServicesLVEDEleve(ANumeroEleve);
  return {0};
}

TCardinalDynArray TRequetesCompetenceEleve::RelationsLVDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                                                      bool ALV1, bool APremiereSeulement) {
  TCardinalDynArray r;
  for (const Cardinal n : FXiRelationElevePilierDeCompetence->NumerosArticlesLVEDEleveEtPalier(ANumeroEleve,
                                                                                               ANumeroPalier)) {
    const Cardinal service = FXiRelationElevePilierDeCompetence->Lire(n)->NumeroService;
    const model::assessment::TypeService* s = service ? FXiService->Lire(service) : nullptr;
    if (!s || !(ALV1 ? FXiMatiere->EstUneLV1(s->NumeroMatiere) : FXiMatiere->EstUneLV2(s->NumeroMatiere))) continue;
    r.push_back(n);
    if (APremiereSeulement) break;
  }
  return r;
}

Cardinal TRequetesCompetenceEleve::NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve) {
  const TCardinalDynArray r = RelationsLVDEleveEtPalier(ANumeroEleve, FXiPalier->GetNumeroPalierCollege(), true, true);
  return r.empty() ? 0 : r.front();
}

Cardinal TRequetesCompetenceEleve::NumeroRelationElevePilierLV2ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve) {
  const TCardinalDynArray r =
      RelationsLVDEleveEtPalier(ANumeroEleve, FXiPalier->GetNumeroPalierCollege(), false, true);
  return r.empty() ? 0 : r.front();
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsElevePilierLV1DEleveEtPalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  return RelationsLVDEleveEtPalier(ANumeroEleve, ANumeroPalier, true, false);
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsElevePilierLV2DEleveEtPalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  return RelationsLVDEleveEtPalier(ANumeroEleve, ANumeroPalier, false, false);
}

bool TRequetesCompetenceEleve::ValideeAvantLAnnee(TypeEvaluationCompetence AEvaluation, core::TDateTime ADate,
                                                  bool ADateNulleAdmise) const {
  if (AEvaluation != TEC::TEC_Acquis) return false;
  if (!ADateNulleAdmise && ADate <= 0) return false;
  return ADate < FParametresAnnee->PremiereDate();
}

bool TRequetesCompetenceEleve::RelationElevePilierDeCompetenceAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationElevePilierDeCompetence) {
  const auto* r = FXiRelationElevePilierDeCompetence->Lire(ANumeroRelationElevePilierDeCompetence);
  return r && ValideeAvantLAnnee(r->Evaluation, r->Date, true);
}

bool TRequetesCompetenceEleve::RelationEleveCompetenceAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationEleveCompetence) {
  const auto* r = FXiRelationEleveCompetence->Lire(ANumeroRelationEleveCompetence);
  return r && ValideeAvantLAnnee(r->Evaluation, r->DateEvaluation, false);
}

bool TRequetesCompetenceEleve::RelationEleveSousItemAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationEleveSousItem) {
  const auto* r = FXiRelationEleveSousItem->Lire(ANumeroRelationEleveSousItem);
  return r && ValideeAvantLAnnee(r->Evaluation, r->Date, false);
}

bool TRequetesCompetenceEleve::PourcentageSousItemObligatoireValideAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  core::Integer total = 0, valides = 0;
  for (const Cardinal s : FXiSousItem->NumerosArticlesDePilierEtPalier(b2i, ANumeroPalier))
    if (!FXiSousItem->EstOptionnel(s)) ++total;
  for (const Cardinal n : FXiRelationEleveSousItem->NumerosArticlesDElevePilierPalierServiceEtEvaluations(
           ANumeroEleve, b2i, ANumeroPalier, 0, TEC::TEC_Acquis))
    if (!FXiSousItem->EstOptionnel(FXiRelationEleveSousItem->Lire(n)->NumeroSousItem)) ++valides;
  return PourcentageArrondi(valides, total) >= FXiPilierDeCompetence->GetDefautPourcentageItems(b2i);
}

bool TRequetesCompetenceEleve::PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  const auto total =
      static_cast<core::Integer>(FXiCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(b2i, ANumeroPalier).size());
  const core::Integer valides = FXiRelationEleveCompetence->NombreDeValidationDElevePilierPalierServiceEtDEvaluation(
      ANumeroEleve, b2i, ANumeroPalier, 0, TEC::TEC_Acquis);
  return PourcentageArrondi(valides, total) >= FXiPilierDeCompetence->GetDefautPourcentageItems(b2i);
}

bool TRequetesCompetenceEleve::ElementsB2IDeLEleve(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal& AB2I,
                                                   Cardinal& ARelation, TCardinalDynArray& AElements) {
  AB2I = FXiPilierDeCompetence->GetNumeroB2I();
  ARelation = FXiRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(ANumeroEleve, AB2I,
                                                                                           ANumeroPalier, 0);
  if (ARelation == 0) return false;
  AElements = FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(AB2I, ANumeroPalier);
  return !AElements.empty();
}

namespace {

using model::assessment::TypeRelationEleveSousItem;
using model::assessment::TypeRelationElevePilierDeCompetence;

// Marks a memory out of date at any change of its table.
class TVeilleTout final : public objectdb::THookPerime {
 public:
  explicit TVeilleTout(bool& APerime) : FPerime(APerime) {}

 private:
  void Perimer() override { FPerime = true; }
  bool& FPerime;
};

// Marks a memory out of date when a row is created or deleted, when a
// modification changes the fields the memory is keyed on (entering an
// evaluation does not), or at an emptying or a rollback; a modification it
// was not shown the "before" of counts as a change of key.
template <class R, class TCle>
class TVeilleCles final : public objectdb::THookXi {
 public:
  using TFonctionCle = TCle (*)(const R&);
  TVeilleCles(bool& APerime, TFonctionCle ACle) : FPerime(APerime), FCle(ACle) {}

  void ApresCreation(Cardinal) override { FPerime = true; }
  bool AvantModification(Cardinal ANumero, const void* AAncien, const void*) override {
    FAvantNumero = ANumero;
    FAvant = FCle(*static_cast<const R*>(AAncien));
    return true;
  }
  void ApresModification(Cardinal ANumero) override {
    const auto* r = static_cast<const R*>(FTableHook ? FTableHook->Contenu(ANumero) : nullptr);
    if (FAvantNumero != ANumero || !r || FCle(*r) != FAvant) FPerime = true;
    FAvantNumero = 0;
  }
  void ApresSuppression(Cardinal) override { FPerime = true; }
  void HookVider() override { FPerime = true; }
  void HookRollback(objectdb::TBackupHook*) override { FPerime = true; }

 private:
  bool& FPerime;
  TFonctionCle FCle;
  Cardinal FAvantNumero = 0;
  TCle FAvant{};
};

using TCleLigne = std::tuple<Cardinal, Cardinal, Cardinal>;
TCleLigne CleLigne(const TypeRelationEleveSousItem& R) {
  return {R.NumeroEleve, R.NumeroSousItem, R.NumeroRelationElevePilier};
}
using TCleRelation = std::tuple<Cardinal, Cardinal, Cardinal, Cardinal>;
TCleRelation CleRelation(const TypeRelationElevePilierDeCompetence& R) {
  return {R.NumeroEleve, R.NumeroPilierDeCompetence, R.NumeroPalier, R.NumeroService};
}

using objectdb::HookPeutSuivre;

// Calls back the number of each compulsory sub-item of the element: its
// competences, then their sub-items, in their indexes' order.
template <class F>
void ParcourirSousItemsObligatoires(model::shared::TXiCompetence& ACompetences, model::shared::TXiSousItem& ASousItems,
                                    Cardinal AElement, F&& AVisiter) {
  model::shared::TypeCompetence cleCompetence{};
  cleCompetence.NumeroElementPilierDeCompetence = AElement;
  for (auto c = ACompetences.IndexParElementPilierDeCompetenceEtOrdre()->InitSearch(cleCompetence, 1);
       c.Next() && c.FArticle->FContenu.NumeroElementPilierDeCompetence == AElement;) {
    model::shared::TypeSousItem cleSousItem{};
    cleSousItem.NumeroCompetence = c.FSearch.FNumero;
    for (auto si = ASousItems.IndexParCompetenceEtOrdre()->InitSearch(cleSousItem, 1);
         si.Next() && si.FArticle->FContenu.NumeroCompetence == cleSousItem.NumeroCompetence;)
      if (!si.FArticle->FContenu.Optionnel) AVisiter(si.FSearch.FNumero);
  }
}

}  // namespace

// Per palier asked: each B2I element's compulsory sub-items as a run of
// slots, and per student his B2I row without service and his row for each
// slot (0 when missing), gathered in one walk of each relation table. The
// evaluations are read from the rows at each question, so entering one
// keeps the memory; a change of the pillars, elements, competences or
// sub-items, a row created or deleted, a changed key, an emptying or a
// rollback makes it out of date. An out-of-date memory is gathered again
// only once asked one time per sixteen sub-item rows, so that the walk is
// paid for by the searches it saves; until then the rows are searched.
class TRequetesCompetenceEleve::TMemoireB2I {
 public:
  explicit TMemoireB2I(TRequetesCompetenceEleve& AQ)
      : FQ(AQ),
        FVeilles{TVeilleTout(FPerime), TVeilleTout(FPerime), TVeilleTout(FPerime), TVeilleTout(FPerime)},
        FVeilleRelations(FPerime, &CleRelation),
        FVeilleLignes(FPerime, &CleLigne) {
    objectdb::TXi* tables[] = {AQ.FXiPilierDeCompetence, AQ.FXiElementPilierDeCompetence, AQ.FXiCompetence,
                               AQ.FXiSousItem};
    for (size_t i = 0; i < 4; ++i) tables[i]->AjouterHook(&FVeilles[i]);
    AQ.FXiRelationElevePilierDeCompetence->AjouterHook(&FVeilleRelations);
    AQ.FXiRelationEleveSousItem->AjouterHook(&FVeilleLignes);
  }
  TMemoireB2I(const TMemoireB2I&) = delete;
  TMemoireB2I& operator=(const TMemoireB2I&) = delete;

  static bool Possible(const TRequetesCompetenceEleve& AQ) {
    return HookPeutSuivre(AQ.FXiPilierDeCompetence) && HookPeutSuivre(AQ.FXiElementPilierDeCompetence) &&
           HookPeutSuivre(AQ.FXiCompetence) && HookPeutSuivre(AQ.FXiSousItem) &&
           HookPeutSuivre(AQ.FXiRelationElevePilierDeCompetence) && HookPeutSuivre(AQ.FXiRelationEleveSousItem);
  }

  // The answer, or nothing while the rows are to be searched.
  std::optional<bool> Atteint(Cardinal AEleve, Cardinal APalier) {
    auto& lignes = *FQ.FXiRelationEleveSousItem;
    if (FNombreLignes != lignes.NombreArticles() ||
        FNombreRelations != FQ.FXiRelationElevePilierDeCompetence->NombreArticles())
      FPerime = true;
    if (FPerime) {
      if (++FDemandes <= lignes.NombreArticles() / 16) return std::nullopt;
      FPaliers.clear();
      FPerime = false;
      FDemandes = 0;
      FNombreLignes = lignes.NombreArticles();
      FNombreRelations = FQ.FXiRelationElevePilierDeCompetence->NombreArticles();
    }
    const TPalier* p = nullptr;
    for (const TPalier& x : FPaliers)
      if (x.Palier == APalier) p = &x;
    if (!p) p = &Rassembler(APalier);
    if (AEleve >= p->Debuts.size() || p->Debuts[AEleve] == 0 || p->Fins.empty()) return false;
    const Cardinal* l = p->Lignes.data() + (p->Debuts[AEleve] - 1);
    uint32_t debut = 0;
    for (const uint32_t fin : p->Fins) {
      core::Integer valides = 0;
      for (uint32_t i = debut; i < fin; ++i)
        if (l[i] != 0)
          if (const TypeRelationEleveSousItem* r = lignes.Lire(l[i]); r && r->Evaluation == TEC::TEC_Acquis) ++valides;
      if (PourcentageArrondi(valides, static_cast<core::Integer>(fin - debut)) < p->Seuil) return false;
      debut = fin;
    }
    return true;
  }

 private:
  struct TPalier {
    Cardinal Palier = 0;
    core::Integer Seuil = 0;
    std::vector<uint32_t> Fins;    // each element's end in the slots, in order
    std::vector<uint32_t> Debuts;  // by student number: 1 + his first slot in Lignes, 0 without a B2I row
    std::vector<Cardinal> Lignes;
  };

  // The same rows the search reads: the elements in order, their
  // competences and sub-items in their indexes' order, the optional ones
  // left out; the student's row of (B2I, palier, no service), unique.
  TPalier& Rassembler(Cardinal APalier) {
    TPalier& p = FPaliers.emplace_back();
    p.Palier = APalier;
    const Cardinal b2i = FQ.FXiPilierDeCompetence->GetNumeroB2I();
    p.Seuil = FQ.FXiPilierDeCompetence->GetDefautPourcentageItemsParElementPilier(b2i);
    std::vector<uint32_t> place;  // by sub-item number: 1 + its slot, 0 for none
    uint32_t places = 0;
    for (const Cardinal element :
         FQ.FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(b2i, APalier)) {
      ParcourirSousItemsObligatoires(*FQ.FXiCompetence, *FQ.FXiSousItem, element, [&](Cardinal ASousItem) {
        if (ASousItem >= place.size()) place.resize(static_cast<size_t>(ASousItem) + 1, 0);
        place[ASousItem] = ++places;
      });
      p.Fins.push_back(places);
    }
    std::vector<Cardinal> relation;  // by student number
    auto& relations = *FQ.FXiRelationElevePilierDeCompetence;
    for (const Cardinal n : relations) {
      const TypeRelationElevePilierDeCompetence* r = relations.Lire(n);
      if (!r || r->NumeroPilierDeCompetence != b2i || r->NumeroPalier != APalier || r->NumeroService != 0) continue;
      if (r->NumeroEleve >= relation.size()) relation.resize(static_cast<size_t>(r->NumeroEleve) + 1, 0);
      relation[r->NumeroEleve] = n;
    }
    p.Debuts.assign(relation.size(), 0);
    uint32_t suivant = 1;
    for (size_t e = 0; e < relation.size(); ++e)
      if (relation[e] != 0) {
        p.Debuts[e] = suivant;
        suivant += places;
      }
    p.Lignes.assign(suivant - 1, 0);
    auto& lignes = *FQ.FXiRelationEleveSousItem;
    for (const Cardinal n : lignes) {
      const TypeRelationEleveSousItem* r = lignes.Lire(n);
      if (!r || r->NumeroEleve >= relation.size() || r->NumeroSousItem >= place.size()) continue;
      const Cardinal rel = relation[r->NumeroEleve];
      const uint32_t slot = place[r->NumeroSousItem];
      if (rel == 0 || slot == 0 || r->NumeroRelationElevePilier != rel) continue;
      p.Lignes[p.Debuts[r->NumeroEleve] - 1 + slot - 1] = n;
    }
    return p;
  }

  TRequetesCompetenceEleve& FQ;
  bool FPerime = true;
  Cardinal FDemandes = 0;
  Cardinal FNombreLignes = 0, FNombreRelations = 0;
  std::vector<TPalier> FPaliers;
  TVeilleTout FVeilles[4];
  TVeilleCles<TypeRelationElevePilierDeCompetence, TCleRelation> FVeilleRelations;
  TVeilleCles<TypeRelationEleveSousItem, TCleLigne> FVeilleLignes;
};

void TRequetesCompetenceEleve::TOublierMemoireB2I::operator()(TMemoireB2I* AMemoire) const { delete AMemoire; }

bool TRequetesCompetenceEleve::PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  // Asked for each student of a list: the memory answers once it has been
  // asked enough since the rows last changed.
  if (!FMemoireB2I && TMemoireB2I::Possible(*this)) FMemoireB2I.reset(new TMemoireB2I(*this));
  if (FMemoireB2I)
    if (const std::optional<bool> r = FMemoireB2I->Atteint(ANumeroEleve, ANumeroPalier)) return *r;
  Cardinal b2i = 0, relation = 0;
  TCardinalDynArray elements;
  if (!ElementsB2IDeLEleve(ANumeroEleve, ANumeroPalier, b2i, relation, elements)) return false;
  // The sub-items acquired under the row, read once by the row's index
  // (pillar row, sub-item, student) rather than searched sub-item by
  // sub-item: at most one row per sub-item, by the unique index 2. The
  // indexes are walked in place, from the key while it holds: this runs
  // once per student of a list.
  TCardinalDynArray acquis;
  model::assessment::TypeRelationEleveSousItem cleLigne{};
  cleLigne.NumeroRelationElevePilier = relation;
  for (auto it = FXiRelationEleveSousItem->IndexParRelationSousItemEtEleve()->InitSearch(cleLigne, 1); it.Next();) {
    const model::assessment::TypeRelationEleveSousItem& r = it.FArticle->FContenu;
    if (r.NumeroRelationElevePilier != relation) break;
    if (r.NumeroEleve == ANumeroEleve && r.Evaluation == TEC::TEC_Acquis) acquis.push_back(r.NumeroSousItem);
  }
  const core::Integer seuil = FXiPilierDeCompetence->GetDefautPourcentageItemsParElementPilier(b2i);
  for (const Cardinal element : elements) {
    core::Integer total = 0, valides = 0;
    ParcourirSousItemsObligatoires(*FXiCompetence, *FXiSousItem, element, [&](Cardinal ASousItem) {
      ++total;
      // The row index gives the sub-items in ascending number.
      if (std::binary_search(acquis.begin(), acquis.end(), ASousItem)) ++valides;
    });
    if (PourcentageArrondi(valides, total) < seuil) return false;
  }
  return true;
}

bool TRequetesCompetenceEleve::PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  Cardinal b2i = 0, relation = 0;
  TCardinalDynArray elements;
  if (!ElementsB2IDeLEleve(ANumeroEleve, ANumeroPalier, b2i, relation, elements)) return false;
  const core::Integer seuil = FXiPilierDeCompetence->GetDefautPourcentageItemsParElementPilier(b2i);
  for (const Cardinal element : elements) {
    core::Integer total = 0, valides = 0;
    for (const Cardinal competence : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(element)) {
      ++total;
      const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
          ANumeroEleve, competence, relation);
      if (n != 0 && FXiRelationEleveCompetence->GetEvaluation(n) == TEC::TEC_Acquis) ++valides;
    }
    if (PourcentageArrondi(valides, total) < seuil) return false;
  }
  return true;
}

bool TRequetesCompetenceEleve::EleveConcerneParLeService(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                         core::TDateTime ADate) {
  const model::assessment::TypeService* s = FXiService->Lire(ANumeroService);
  if (!s) return false;
  if (s->NumeroClasse != 0)
    return FRequetesEleve->LEleveNumeroEstDansLaClasseNumeroALaDate(ANumeroEleve, s->NumeroClasse, ADate);
  return FRequetesEleve->LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, s->NumeroGroupe, ADate);
}

void TRequetesCompetenceEleve::BilanDesEvaluations(const TCardinalDynArray& ARelationsEvaluationSousItem,
                                                   Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                   bool ALePilierEstLVE, TBilan& ABilan) {
  for (const Cardinal r : ARelationsEvaluationSousItem) {
    const Cardinal service = FXiRelationEvaluationSousItem->NumeroServiceAssocie(r);
    if (ALePilierEstLVE && service != ANumeroService) continue;
    if (!EleveConcerneParLeService(ANumeroEleve, service, FXiRelationEvaluationSousItem->DateEvaluation(r))) continue;
    const Cardinal resultat =
        FXiRelationEvaluationEleve->NumeroArticleDeRelationEvaluationSousItemEtEleve(r, ANumeroEleve);
    // A missing result is not acquired.
    if (!ABilan.Ajouter(FXiRelationEvaluationEleve->GetEvaluation(resultat))) return;
  }
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DuSousItem(Cardinal ANumeroEleve,
                                                                            Cardinal ANumeroService,
                                                                            Cardinal ANumeroSousItem,
                                                                            bool AAvecSousItem, bool ALePilierEstLVE,
                                                                            TypeEvaluationCompetence& AEvaluation) {
  if (!AAvecSousItem) return false;
  TBilan bilan;
  BilanDesEvaluations(FXiRelationEvaluationSousItem->NumerosArticlesDeSousItemNumero(ANumeroSousItem), ANumeroEleve,
                      ANumeroService, ALePilierEstLVE, bilan);
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DeCompetence(
    Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroCompetence, bool AAvecSousItem,
    bool ALePilierEstLVE, Cardinal ANumeroRelationElevePilier, TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  BilanDesEvaluations(FXiRelationEvaluationSousItem->NumerosArticlesDeCompetenceNumero(ANumeroCompetence),
                      ANumeroEleve, ANumeroService, ALePilierEstLVE, bilan);
  if (bilan.Examines == 0 && AAvecSousItem) {
    for (const Cardinal s : FXiSousItem->NumeroArticlesTriesParOrdre(ANumeroCompetence)) {
      const Cardinal n =
          FXiRelationEleveSousItem->NumeroArticleDEleveSousItemEtRelation(ANumeroEleve, s, ANumeroRelationElevePilier);
      if (!bilan.Ajouter(FXiRelationEleveSousItem->GetEvaluation(n))) break;
    }
  }
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DeEltPilier(Cardinal ANumeroEleve,
                                                                             Cardinal ANumeroEltPilier,
                                                                             bool /*AAvecSousItem*/,
                                                                             bool /*ALePilierEstLVE*/,
                                                                             Cardinal ANumeroRelationElevePilier,
                                                                             TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  for (const Cardinal c : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(ANumeroEltPilier)) {
    const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
        ANumeroEleve, c, ANumeroRelationElevePilier);
    if (!bilan.Ajouter(FXiRelationEleveCompetence->GetEvaluation(n))) break;
  }
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DePilier(
    Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier, bool /*AAvecSousItem*/,
    bool /*ALePilierEstLVE*/, bool AAvecValidationDomaine, Cardinal ANumeroRelationElevePilier,
    TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  const TCardinalDynArray elements =
      FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(ANumeroPilier, ANumeroPalier);
  if (AAvecValidationDomaine) {
    for (const Cardinal e : elements) {
      const Cardinal n = FXiRelationEleveElementPilier->NumeroArticleDEleveElementPilierEtRelation(
          ANumeroEleve, e, ANumeroRelationElevePilier);
      if (!bilan.Ajouter(FXiRelationEleveElementPilier->GetEvaluation(n))) break;
    }
    return bilan.Conclure(AEvaluation);
  }
  // The running outcome starts as not acquired: an element that adds no
  // acquired result ends the walk.
  bool acquis = false;
  for (const Cardinal e : elements) {
    for (const Cardinal c : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(e)) {
      const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
          ANumeroEleve, c, ANumeroRelationElevePilier);
      acquis = bilan.Ajouter(FXiRelationEleveCompetence->GetEvaluation(n));
      if (!acquis) break;
    }
    if (!acquis) break;
  }
  return bilan.Conclure(AEvaluation);
}

}  // namespace model::queries
