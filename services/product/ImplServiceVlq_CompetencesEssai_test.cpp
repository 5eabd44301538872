// The bodies of the competence services' fixture, compiled once per binary.
#include "services/product/ImplServiceVlq_CompetencesEssai_test.h"

#include <sstream>
#include <string>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ImplServiceVlq_Evaluation.h"
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"
#include "services/product/ImplServiceVlq_RelationClassePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveElementPilier.h"
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveSousItem.h"
#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"
#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"

namespace services::product::essai {

using model::queries::essai::Ligne;
namespace sh = model::shared;

namespace {
String Texte(Cardinal ANombre) {
  const std::string t = std::to_string(ANombre);
  return String(t.begin(), t.end());
}
}  // namespace

void PersisterTablesCompetences(TCoteVlq& C) {
  auto& b = *C.Base;
  C.Persister(b.XiPalier(), u"Palier");
  C.Persister(b.XiElementPilierDeCompetence(), u"ElementPilierDeCompetence");
  C.Persister(b.XiCompetence(), u"Competence");
  C.Persister(b.XiSousItem(), u"SousItem");
  C.Persister(b.XiEvaluation(), u"Evaluation");
  C.Persister(b.XiRelationEvaluationSousItem(), u"RelationEvaluationSousItem");
  C.Persister(b.XiRelationEvaluationEleve(), u"RelationEvaluationEleve");
  C.Persister(b.XiRelationClassePilierDeCompetence(), u"RelationClassePilierDeCompetence");
  C.Persister(b.XiRelationElevePilierDeCompetence(), u"RelationElevePilierDeCompetence");
  C.Persister(b.XiRelationEleveCompetence(), u"RelationEleveCompetence");
  C.Persister(b.XiRelationEleveElementPilier(), u"RelationEleveElementPilier");
  C.Persister(b.XiRelationEleveSousItem(), u"RelationEleveSousItem");
}

void PersisterTablesCoteCompetences(TCoteVlq& C) {
  PersisterTablesEleve(C.Net, *C.Base);
  C.Persister(C.Base->XiGroupe(), u"Groupe");
  C.Persister(C.Base->XiRelationGroupeEleve(), u"RelationGroupeEleve");
  PersisterTablesCompetences(C);
}

TEssaiCompetences::TEssaiCompetences() {
  platform::ReinitialiserContexteProcessus();
  auto horloge = std::make_unique<platform::HorlogeManuelle>(kAujourdhui);
  Horloge = horloge.get();
  platform::InstallerHorloge(std::move(horloge));
  PersisterTablesCoteCompetences(C);
  C.Base->SetListeProxies(&C.Liste);
  C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kRentree, kRentree + 364, true);
  C.Creer<TServiceEvaluation>();
  C.Creer<TServiceRelationEvaluationSousItem>();
  C.Creer<TServiceRelationEvaluationEleve>();
  C.Creer<TServiceRelationClassePilierDeCompetence>();
  C.Creer<TServiceRelationElevePilierDeCompetence>();
  C.Creer<TServiceRelationEleveCompetence>();
  C.Creer<TServiceRelationEleveElementPilier>();
  C.Creer<TServiceRelationEleveSousItem>();
  C.Creer<TServiceInfosBrevetEleve>();
  PilierA2 = Pilier(u"LVE-A2");
  PilierMaths = Pilier(u"MATH");
  PalierCollege = Palier(u"P3");
  PalierAutre = Palier(u"P2");
}

TEssaiCompetences::~TEssaiCompetences() {
  C.Liste.Vider();
  C.Base->SetListeProxies(nullptr);
  platform::InstallerHorloge(nullptr);
  platform::ReinitialiserContexteProcessus();
}

Cardinal TEssaiCompetences::Eleve(const String& ANom) {
  return Ligne(C.Base->XiEleve(), [&](as::TypeEleve& e) { e.Nom = ANom; });
}
Cardinal TEssaiCompetences::Classe(const String& ANom) {
  return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) { c.Nom = ANom; });
}
Cardinal TEssaiCompetences::Groupe(const String& ANom) {
  return Ligne(C.Base->XiGroupe(), [&](as::TypeGroupe& g) { g.Nom = ANom; });
}
Cardinal TEssaiCompetences::Membre(Cardinal AClasse, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin) {
  return Ligne(C.Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = AClasse;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}
Cardinal TEssaiCompetences::MembreGroupe(Cardinal AGroupe, Cardinal AEleve, core::TDateTime ADebut,
                                         core::TDateTime AFin) {
  return Ligne(C.Base->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
    r.NumeroGroupe = AGroupe;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}
Cardinal TEssaiCompetences::Matiere(const String& ALibelle, bool ALVE) {
  return Ligne(C.Base->XiMatiere(), [&](sh::TypeMatiere& m) {
    m.Libelle = ALibelle;
    m.EstLVE = ALVE;
  });
}
Cardinal TEssaiCompetences::Service(Cardinal AClasse, Cardinal AGroupe, Cardinal AMatiere) {
  return Ligne(C.Base->XiService(), [&](as::TypeService& s) {
    s.SetEstService(true);
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.IdentServicePere = s.Ident;
  });
}
Cardinal TEssaiCompetences::Pilier(const String& ACode) {
  return Ligne(C.Base->XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& p) {
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = static_cast<core::Integer>(++FRangs);
  });
}
Cardinal TEssaiCompetences::Palier(const String& ACode) {
  return Ligne(C.Base->XiPalier(), [&](sh::TypePalier& p) {
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = static_cast<core::Integer>(++FRangs);
  });
}
Cardinal TEssaiCompetences::Element(Cardinal APilier, Cardinal APalier) {
  return Ligne(C.Base->XiElementPilierDeCompetence(), [&](sh::TypeElementPilierDeCompetence& e) {
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = static_cast<core::Integer>(++FRangs);
  });
}
Cardinal TEssaiCompetences::Competence(Cardinal AElement) {
  return Ligne(C.Base->XiCompetence(), [&](sh::TypeCompetence& c) {
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = static_cast<core::Integer>(++FRangs);
    c.IdCompetence = u"C" + Texte(FRangs);
  });
}
Cardinal TEssaiCompetences::SousItem(Cardinal ACompetence) {
  return Ligne(C.Base->XiSousItem(), [&](sh::TypeSousItem& s) {
    s.NumeroCompetence = ACompetence;
    s.Ordre = static_cast<core::Integer>(++FRangs);
    s.Libelle = u"S" + Texte(FRangs);
    s.IdSousItem = s.Libelle;
  });
}
Cardinal TEssaiCompetences::Evaluation(Cardinal AService, core::TDateTime ADate, bool AAcquise) {
  return Ligne(C.Base->XiEvaluation(), [&](as::TypeEvaluation& e) {
    e.NumeroService = AService;
    e.DateValidation = ADate;
    e.AcquiseParDefaut = AAcquise;
  });
}
Cardinal TEssaiCompetences::Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService) {
  return Ligne(C.Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& v) {
    v.NumeroEleve = AEleve;
    v.NumeroPilierDeCompetence = APilier;
    v.NumeroPalier = APalier;
    v.NumeroService = AService;
  });
}
Cardinal TEssaiCompetences::Brevet(Cardinal AEleve, Cardinal AValidation) {
  return Ligne(C.Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) {
    i.NumeroEleve = AEleve;
    i.NumeroRelationElevePilier = AValidation;
  });
}

namespace {
template <class X, class F>
void Ecrire(std::ostringstream& o, const char* ANom, X* ATable, F AChamps) {
  o << ANom << ':';
  for (const Cardinal n : ATable->NumerosArticles()) {
    const auto r = ATable->Get(n);
    o << " [" << n << ' ' << r.Ident;
    AChamps(o, r);
    o << ']';
  }
  o << '\n';
}
}  // namespace

std::string TEssaiCompetences::Instantane() {
  std::ostringstream o;
  auto& b = *C.Base;
  const auto e = [](auto v) { return static_cast<int>(v); };
  Ecrire(o, "evaluations", b.XiEvaluation(), [&](auto& s, const as::TypeEvaluation& r) {
    s << ' ' << r.NumeroService << ' ' << r.DateValidation << ' ' << r.AcquiseParDefaut;
  });
  Ecrire(o, "items", b.XiRelationEvaluationSousItem(), [&](auto& s, const as::TypeRelationEvaluationSousItem& r) {
    s << ' ' << r.NumeroEvaluation << ' ' << r.NumeroSousItem << ' ' << r.NumeroCompetence;
  });
  Ecrire(o, "resultats", b.XiRelationEvaluationEleve(), [&](auto& s, const as::TypeRelationEvaluationEleve& r) {
    s << ' ' << r.NumeroRelationEvaluationSousItem << ' ' << r.NumeroEleve << ' ' << e(r.Evaluation) << ' '
      << r.DateEvaluation;
  });
  Ecrire(o, "classes", b.XiRelationClassePilierDeCompetence(),
         [&](auto& s, const as::TypeRelationClassePilierDeCompetence& r) {
           s << ' ' << r.NumeroClasse << ' ' << r.NumeroPilierDeCompetence << ' ' << r.NumeroPalier;
         });
  Ecrire(o, "validations", b.XiRelationElevePilierDeCompetence(),
         [&](auto& s, const as::TypeRelationElevePilierDeCompetence& r) {
           s << ' ' << r.NumeroEleve << ' ' << r.NumeroPilierDeCompetence << ' ' << r.NumeroPalier << ' '
             << r.NumeroService << ' ' << e(r.Evaluation);
         });
  Ecrire(o, "competences", b.XiRelationEleveCompetence(), [&](auto& s, const as::TypeRelationEleveCompetence& r) {
    s << ' ' << r.NumeroEleve << ' ' << r.NumeroCompetence << ' ' << r.NumeroRelationElevePilier << ' '
      << e(r.Evaluation);
  });
  Ecrire(o, "elements", b.XiRelationEleveElementPilier(), [&](auto& s, const as::TypeRelationEleveElementPilier& r) {
    s << ' ' << r.NumeroEleve << ' ' << r.NumeroElementPilier << ' ' << r.NumeroRelationElevePilier;
  });
  Ecrire(o, "sousitems", b.XiRelationEleveSousItem(), [&](auto& s, const as::TypeRelationEleveSousItem& r) {
    s << ' ' << r.NumeroEleve << ' ' << r.NumeroSousItem << ' ' << r.NumeroRelationElevePilier;
  });
  Ecrire(o, "brevets", b.XiInfosBrevetEleve(), [&](auto& s, const as::TypeInfosBrevetEleve& r) {
    s << ' ' << r.NumeroEleve << ' ' << r.NumeroRelationElevePilier;
  });
  return o.str();
}

}  // namespace services::product::essai
