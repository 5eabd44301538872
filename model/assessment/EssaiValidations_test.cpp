// The bodies of the validations' test base and fixture, compiled once per
// test binary.
#include "model/assessment/EssaiValidations_test.h"

#include <memory>
#include <string>

#include "platform/Texte.h"

namespace model::assessment::essai {

namespace s = model::shared;

TBaseValidations::TBaseValidations() : TBaseServices(TSansConstruire{}) { Construire(); }

void TBaseValidations::InstancierTables() {
  TBaseServices::InstancierTables();
  Paliers = Ajouter(std::make_unique<s::TXiPalier>());
  Piliers = Ajouter(std::make_unique<s::TXiPilierDeCompetence>());
  ClassesPiliers = Ajouter(std::make_unique<TXiRelationClassePilierDeCompetence>(Classes, Paliers, Piliers));
  Validations = Ajouter(std::make_unique<TXiRelationElevePilierDeCompetence>(Eleves, Paliers, Piliers, Services));
  Brevets = Ajouter(std::make_unique<TXiInfosBrevetEleve>(Eleves, Validations));
}

void TFixtureValidations::SetUp() {
  RemplirLignesDeBase(base);
  for (const char16_t* nom : {u"Ane", u"Bob", u"Cid"})
    eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) { e.Nom = nom; }));
  for (int i = 0; i < 2; ++i)
    langue.push_back(CreerService(*base.Services, TypeGenreService::GS_Matiere, matiere[1], classe[i], 0, prof[i]));
  for (auto* v : {&eleve, &langue})
    for (Cardinal n : *v) ASSERT_NE(n, 0u);
}

Cardinal TFixtureValidations::Palier(const char16_t* ACode) {
  // Label, code and order are each unique: numbered when not given.
  const Integer k = ++FPaliers;
  const String numero = platform::U16(std::to_string(k));
  s::TypePalier p;
  p.Libelle = u"Palier " + numero;
  p.Code = ACode ? String(ACode) : u"X" + numero;
  p.Ordre = k;
  return Creer(*base.Paliers, p);
}

Cardinal TFixtureValidations::Pilier(const char16_t* ACode, Integer AOrdre, s::TypeOrigineCreationPilier AOrigine) {
  s::TypePilierDeCompetence p;
  p.Code = ACode;
  p.Ordre = AOrdre;
  p.OrigineCreation = AOrigine;
  return Creer(*base.Piliers, p);
}

Cardinal TFixtureValidations::Valider(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService,
                                      TypeEvaluationCompetence AEvaluation, const char16_t* AObservation) {
  return CreerAvecDefauts(*base.Validations, [&](TypeRelationElevePilierDeCompetence& r) {
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    r.NumeroService = AService;
    r.Evaluation = AEvaluation;
    r.Observation = AObservation;
  });
}

}  // namespace model::assessment::essai
