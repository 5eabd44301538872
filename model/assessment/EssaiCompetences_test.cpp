// The bodies of the competence tables' test base, compiled once per test
// binary.
#include "model/assessment/EssaiCompetences_test.h"

#include <memory>
#include <string>

#include "platform/Texte.h"

namespace model::assessment::essai {

TBaseCompetences::TBaseCompetences() : TBaseServices(TSansConstruire{}) { Construire(); }

void TBaseCompetences::InstancierTables() {
  namespace s = model::shared;
  TBaseServices::InstancierTables();
  Paliers = Ajouter(std::make_unique<s::TXiPalier>());
  Piliers = Ajouter(std::make_unique<s::TXiPilierDeCompetence>());
  Elements = Ajouter(std::make_unique<s::TXiElementPilierDeCompetence>(Paliers, Piliers));
  Competences = Ajouter(std::make_unique<s::TXiCompetence>(Elements));
  SousItems = Ajouter(std::make_unique<s::TXiSousItem>(Competences));
  ValidationsPilier = Ajouter(std::make_unique<TXiRelationElevePilierDeCompetence>(Eleves, Paliers, Piliers, Services));
  ElevesElements = Ajouter(std::make_unique<TXiRelationEleveElementPilier>(Elements, Eleves, ValidationsPilier));
  ElevesCompetences = Ajouter(std::make_unique<TXiRelationEleveCompetence>(Competences, Eleves, ValidationsPilier));
  Evaluations = Ajouter(std::make_unique<TXiEvaluation>(Services));
  EvaluationsSousItems = Ajouter(std::make_unique<TXiRelationEvaluationSousItem>(Competences, Evaluations, SousItems));
  EvaluationsEleves = Ajouter(std::make_unique<TXiRelationEvaluationEleve>(Eleves, EvaluationsSousItems));
  ElevesSousItems = Ajouter(std::make_unique<TXiRelationEleveSousItem>(Eleves, ValidationsPilier, SousItems));
}

Cardinal TLignesCompetences::Palier(const String& ACode) {
  return CreerAvecDefauts(*B.Paliers, [&](model::shared::TypePalier& p) {
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = ++FCompteur;
  });
}

Cardinal TLignesCompetences::Pilier(const String& ACode) {
  return CreerAvecDefauts(*B.Piliers, [&](model::shared::TypePilierDeCompetence& p) {
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = ++FCompteur;
  });
}

Cardinal TLignesCompetences::Element(Cardinal APilier, Cardinal APalier, Integer AOrdre) {
  return CreerAvecDefauts(*B.Elements, [&](model::shared::TypeElementPilierDeCompetence& e) {
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
  });
}

Cardinal TLignesCompetences::Competence(Cardinal AElement, Integer AOrdre) {
  return CreerAvecDefauts(*B.Competences, [&](model::shared::TypeCompetence& c) {
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.IdCompetence = u"C" + platform::U16(std::to_string(++FCompteur));
  });
}

Cardinal TLignesCompetences::SousItem(Cardinal ACompetence, Integer AOrdre) {
  return CreerAvecDefauts(*B.SousItems, [&](model::shared::TypeSousItem& s) {
    const String n = platform::U16(std::to_string(++FCompteur));
    s.NumeroCompetence = ACompetence;
    s.Ordre = AOrdre;
    s.Libelle = u"Item " + n;
    s.IdSousItem = u"S" + n;
  });
}

Cardinal TLignesCompetences::Eleve(const String& ANom) {
  return CreerAvecDefauts(*B.Eleves, [&](TypeEleve& e) { e.Nom = ANom; });
}

Cardinal TLignesCompetences::Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService) {
  return CreerAvecDefauts(*B.ValidationsPilier, [&](TypeRelationElevePilierDeCompetence& v) {
    v.NumeroEleve = AEleve;
    v.NumeroPilierDeCompetence = APilier;
    v.NumeroPalier = APalier;
    v.NumeroService = AService;
  });
}

Cardinal TLignesCompetences::ResultatCompetence(Cardinal AEleve, Cardinal ACompetence, Cardinal AValidation,
                                                TypeEvaluationCompetence AEvaluation) {
  return CreerAvecDefauts(*B.ElevesCompetences, [&](TypeRelationEleveCompetence& r) {
    r.NumeroEleve = AEleve;
    r.NumeroCompetence = ACompetence;
    r.NumeroRelationElevePilier = AValidation;
    r.Evaluation = AEvaluation;
  });
}

Cardinal TLignesCompetences::ResultatSousItem(Cardinal AEleve, Cardinal ASousItem, Cardinal AValidation,
                                              TypeEvaluationCompetence AEvaluation) {
  return CreerAvecDefauts(*B.ElevesSousItems, [&](TypeRelationEleveSousItem& r) {
    r.NumeroEleve = AEleve;
    r.NumeroSousItem = ASousItem;
    r.NumeroRelationElevePilier = AValidation;
    r.Evaluation = AEvaluation;
  });
}

}  // namespace model::assessment::essai
