#pragma once
// The product base with small makers of the competence framework, the
// classes and services around it, and the students' validations and
// results: each row a local creation with its table's defaults and a
// fresh ident, references unchecked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "objectdb/LigneNeuve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace model::queries::essai {

namespace a = model::assessment;
namespace s = model::shared;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using model::shared::TypeEvaluationCompetence;
using TEC = TypeEvaluationCompetence;

inline TDateTime Jour(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

struct TBaseCompetencesVlq {
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  int Compteur = 0;
  Cardinal Maquette = 0;

  String Unique(const char16_t* APrefixe) { return APrefixe + platform::U16(std::to_string(++Compteur)); }

  Cardinal Palier(const String& ACode, const String& AEquivalence = {}) {
    return objectdb::CreerLigneNeuve(*Base->XiPalier(), [&](s::TypePalier& p) {
      p.Code = ACode;
      p.Libelle = u"Palier " + ACode;
      p.Ordre = ++Compteur;
      p.EquivalenceCadreEuropeen = AEquivalence;
    });
  }
  // A common-core pillar for a known code, the school's own otherwise.
  Cardinal Pilier(const String& ACode, const String& ALibelleCourt = {}) {
    return objectdb::CreerLigneNeuve(*Base->XiPilierDeCompetence(), [&](s::TypePilierDeCompetence& p) {
      p.Code = ACode;
      p.OrigineCreation = s::OrigineCreationPilierDeCode(ACode);
      p.Libelle = u"Pilier " + ACode;
      p.LibelleCourt = ALibelleCourt;
      p.Ordre = ++Compteur;
    });
  }
  Cardinal PalierPilier(Cardinal APalier, Cardinal APilier, bool ADepuisXML = false) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationPalierPilierDeCompetence(),
                            [&](s::TypeRelationPalierPilierDeCompetence& r) {
                              r.NumeroPalier = APalier;
                              r.NumeroPilierDeCompetence = APilier;
                              r.DepuisXML = ADepuisXML;
                            });
  }
  Cardinal Element(Cardinal APilier, Cardinal APalier, Integer AOrdre, const String& ACode = {}) {
    return objectdb::CreerLigneNeuve(*Base->XiElementPilierDeCompetence(), [&](s::TypeElementPilierDeCompetence& e) {
      e.NumeroPilierDeCompetence = APilier;
      e.NumeroPalier = APalier;
      e.Ordre = AOrdre;
      e.CodeReference = ACode;
      e.Libelle = Unique(u"Element ");
    });
  }
  Cardinal Competence(Cardinal AElement, Integer AOrdre) {
    return objectdb::CreerLigneNeuve(*Base->XiCompetence(), [&](s::TypeCompetence& c) {
      c.NumeroElementPilierDeCompetence = AElement;
      c.Ordre = AOrdre;
      c.Libelle = Unique(u"Competence ");
      c.IdCompetence = Unique(u"C");
    });
  }
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre, bool AOptionnel = false, const String& ACode = {}) {
    return objectdb::CreerLigneNeuve(*Base->XiSousItem(), [&](s::TypeSousItem& si) {
      si.NumeroCompetence = ACompetence;
      si.Ordre = AOrdre;
      si.Optionnel = AOptionnel;
      si.Code = ACode;
      si.Libelle = Unique(u"Item ");
      si.IdSousItem = Unique(u"S");
    });
  }

  Cardinal Eleve(const String& ANom) {
    return objectdb::CreerLigneNeuve(*Base->XiEleve(), [&](a::TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Niveau(const String& ALibelle) {
    return objectdb::CreerLigneNeuve(*Base->XiNiveau(), [&](s::TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0) {
    if (!Maquette)
      Maquette = objectdb::CreerLigneNeuve(*Base->XiMaquetteReleve(), [](a::TypeMaquetteReleve& m) { m.Libelle = u"Std"; });
    return objectdb::CreerLigneNeuve(*Base->XiClasse(), [&](a::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroMaquetteReleve = Maquette;
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal Groupe(const String& ANom) {
    return objectdb::CreerLigneNeuve(*Base->XiGroupe(), [&](a::TypeGroupe& g) { g.Nom = ANom; });
  }
  Cardinal DansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroClasse = AClasse;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  Cardinal ClassePilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationClassePilierDeCompetence(),
                            [&](a::TypeRelationClassePilierDeCompetence& r) {
                              r.NumeroClasse = AClasse;
                              r.NumeroPilierDeCompetence = APilier;
                              r.NumeroPalier = APalier;
                            });
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiMatiere(), [&](s::TypeMatiere& m) {
      m.Code = Unique(u"M");
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Professeur(const String& ANom, const String& APrenom) {
    return objectdb::CreerLigneNeuve(*Base->XiProfesseur(), [&](s::TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe = 0, Cardinal AProfesseur = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiService(), [&](a::TypeService& sv) {
      sv.GenreService = a::TypeGenreService::GS_Matiere;
      sv.NumeroMatiere = AMatiere;
      sv.NumeroClasse = AClasse;
      sv.NumeroGroupe = AGroupe;
      sv.NumeroProfesseur = AProfesseur;
      sv.IdentServicePere = sv.Ident;
    });
  }
  Cardinal Evaluation(Cardinal AService, TDateTime ADate, const String& ALibelle = u"Eval") {
    return objectdb::CreerLigneNeuve(*Base->XiEvaluation(), [&](a::TypeEvaluation& e) {
      e.NumeroService = AService;
      e.DateValidation = ADate;
      e.Libelle = ALibelle;
    });
  }
  // An item of the evaluation: a sub-item or a competence.
  Cardinal Item(Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationEvaluationSousItem(), [&](a::TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroSousItem = ASousItem;
      r.NumeroCompetence = ACompetence;
    });
  }
  Cardinal Resultat(Cardinal AItem, Cardinal AEleve, TEC AEvaluation) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationEvaluationEleve(), [&](a::TypeRelationEvaluationEleve& r) {
      r.NumeroRelationEvaluationSousItem = AItem;
      r.NumeroEleve = AEleve;
      r.Evaluation = AEvaluation;
    });
  }
  Cardinal Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0,
                      TEC AEvaluation = TEC::TEC_NonRempli, TDateTime ADate = 0, const String& AObservation = {}) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationElevePilierDeCompetence(),
                            [&](a::TypeRelationElevePilierDeCompetence& v) {
                              v.NumeroEleve = AEleve;
                              v.NumeroPilierDeCompetence = APilier;
                              v.NumeroPalier = APalier;
                              v.NumeroService = AService;
                              v.Evaluation = AEvaluation;
                              v.Date = ADate;
                              v.Observation = AObservation;
                            });
  }
  Cardinal ResultatElement(Cardinal AEleve, Cardinal AElement, Cardinal AValidation, TEC AEvaluation,
                           TDateTime ADate = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationEleveElementPilier(), [&](a::TypeRelationEleveElementPilier& r) {
      r.NumeroEleve = AEleve;
      r.NumeroElementPilier = AElement;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.Date = ADate;
    });
  }
  Cardinal ResultatCompetence(Cardinal AEleve, Cardinal ACompetence, Cardinal AValidation, TEC AEvaluation,
                              TDateTime ADate = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationEleveCompetence(), [&](a::TypeRelationEleveCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroCompetence = ACompetence;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.DateEvaluation = ADate;
    });
  }
  Cardinal ResultatSousItem(Cardinal AEleve, Cardinal ASousItem, Cardinal AValidation, TEC AEvaluation,
                            TDateTime ADate = 0) {
    return objectdb::CreerLigneNeuve(*Base->XiRelationEleveSousItem(), [&](a::TypeRelationEleveSousItem& r) {
      r.NumeroEleve = AEleve;
      r.NumeroSousItem = ASousItem;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.Date = ADate;
    });
  }
  Cardinal InfosBrevet(Cardinal AEleve, Cardinal AValidationLVE) {
    return objectdb::CreerLigneNeuve(*Base->XiInfosBrevetEleve(), [&](a::TypeInfosBrevetEleve& i) {
      i.NumeroEleve = AEleve;
      i.NumeroRelationElevePilier = AValidationLVE;
    });
  }
};

}  // namespace model::queries::essai
