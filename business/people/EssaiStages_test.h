#pragma once
// The people layer's base with a company, a session of a kind, a subject
// and helpers for tutors and internships; rows are local creations.
#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace business::people::essai {

namespace sl = model::schoollife;

class TFixtureStages : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    entreprise = Entreprise(u"Garage du centre");
    type = Ligne(Base->XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Stage en entreprise"; });
    session = Session(u"Stage de f\u00E9vrier", D(2027, 2, 1), D(2027, 2, 12));
    sujet = Ligne(Base->XiSujetDeStage(), [](model::shared::TypeSujetDeStage& s) { s.Libelle = u"M\u00E9canique"; });
  }
  Cardinal Entreprise(const String& ANom) {
    return Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) { e.RaisonSociale = ANom; });
  }
  Cardinal Session(const String& ALibelle, TDateTime ADebut, TDateTime AFin) {
    return Ligne(Base->XiSessionDeStage(), [&](sl::TypeSessionDeStage& s) {
      s.Libelle = ALibelle;
      s.NumeroTypeDeStage = type;
      s.DateDebut = ADebut;
      s.DateFin = AFin;
    });
  }
  template <class F>
  Cardinal MaitreDeStage(const String& ANom, F ARemplir) {
    return Ligne(Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) {
      m.NumeroEntreprise = entreprise;
      m.Nom = ANom;
      ARemplir(m);
    });
  }
  Cardinal MaitreDeStage(const String& ANom) {
    return MaitreDeStage(ANom, [](sl::TypeMaitreDeStage&) {});
  }
  template <class F>
  Cardinal Stage(Cardinal AEleve, F ARemplir) {
    return Ligne(Base->XiStage(), [&](sl::TypeStage& s) {
      s.NumeroEleve = AEleve;
      s.NumeroEntreprise = entreprise;
      s.NumeroSessionDeStage = session;
      s.NumeroSujetDeStage = sujet;
      ARemplir(s);
    });
  }
  Cardinal Stage(Cardinal AEleve) {
    return Stage(AEleve, [](sl::TypeStage&) {});
  }
  Cardinal Tutorat(Cardinal AStage, Cardinal AMaitreDeStage) {
    return Ligne(Base->XiRelationStageMaitreDeStage(), [&](sl::TypeRelationStageMaitreDeStage& r) {
      r.NumeroStage = AStage;
      r.NumeroMaitreDeStage = AMaitreDeStage;
    });
  }
  Cardinal entreprise = 0, type = 0, session = 0, sujet = 0;
};

}  // namespace business::people::essai
