#pragma once
// The product base the result tables and the result printables are tested
// on: a level, a class of three students, a group, two teachers, three
// subjects in two meta-subjects, with helpers for services and grades.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContexteCalculMoyenne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/ContexteProcessus.h"
#include "print/graphs/EssaiGraphes_test.h"
#include "print/graphs/ResultatsImpression.h"

namespace print::graphs::essai {

namespace as_essai = business::assessment;

constexpr TypeNote N(Cardinal AEntier, Cardinal ACentiemes = 0) { return as_essai::ConstruireNote(AEntier, ACentiemes); }

// A product base at rank 0, current, with its year and its six built-in
// periods; the first trimester is the calculation period. A level "3e"
// shows the meta-subject Sciences at rank 4; class 3A (trimesters) of that
// level holds students A, B and C all year, A and B also in group G1; Maths
// and Physique belong to Sciences, Dessin to Arts (not related to the
// level). Each student has one grade per service he is given one in.
class TEssaiResultats : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    as_essai::TContexteCalculMoyenne::Reinitialiser();
    as_essai::TContextePeriodeNotation::Reinitialiser();
    Std = PreparerAnnee(*Base);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);

    Sciences = Meta(u"Sciences", 0x123456);
    Arts = Meta(u"Arts", 0x654321);
    Niveau3e = model::queries::essai::Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"3e"; });
    RelationSciences = model::queries::essai::Ligne(Base->XiRelationNiveauMetaMatiere(), [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
      r.NumeroNiveau = Niveau3e;
      r.NumeroMetaMatiere = Sciences;
      r.Ordre = 4;
      r.EstAffiche = true;
    });
    ClasseA = Classe(u"3A", Niveau3e, as_essai::TypeGenreNotation::Trimestrielle);
    GroupeG1 = model::queries::essai::Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) { g.Nom = u"G1"; });
    Prof = model::queries::essai::Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"DURAND"; });
    Prof2 = model::queries::essai::Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"PETIT"; });
    Maths = Matiere(u"Maths", u"MAT", Sciences);
    Physique = Matiere(u"Physique", u"PHY", Sciences);
    Dessin = Matiere(u"Dessin", u"DES", Arts);
    for (const char16_t* nom : {u"A", u"B", u"C"}) {
      const Cardinal e = model::queries::essai::Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& x) { x.Nom = nom; });
      Appartenance(ClasseA, e);
      Eleves.push_back(e);
    }
    model::queries::essai::Ligne(Base->XiRelationGroupeClasse(), [&](model::assessment::TypeRelationGroupeClasse& r) {
      r.NumeroGroupe = GroupeG1;
      r.NumeroClasse = ClasseA;
    });
    for (Cardinal e : {Eleves[0], Eleves[1]})
      model::queries::essai::Ligne(Base->XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
        r.NumeroGroupe = GroupeG1;
        r.NumeroEleve = e;
        r.DateDebut = kPremiere;
        r.DateFin = kDerniere;
      });
    Periode(as_essai::TypeChoixNotation::NotationParDefaut, Std[0], as_essai::TypeGenreNotation::Trimestrielle);
  }
  void TearDown() override {
    ReinitialiserContexteResultatsImpression();
    as_essai::ContexteProfesseurCourant().GrapheSansProfesseur = false;
    as_essai::TContextePeriodeNotation::Reinitialiser();
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
    business::assessment::InstallerBaseVlq({});
  }

  Cardinal Meta(const String& ALibelle, Integer ACouleur) {
    return model::queries::essai::Ligne(Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& m) {
      m.Libelle = ALibelle;
      m.CouleurMeta = ACouleur;
    });
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau, as_essai::TypeGenreNotation AGenre) {
    return model::queries::essai::Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
      c.GenreNotation = AGenre;
    });
  }
  Cardinal Matiere(const String& ALibelle, const String& ACode, Cardinal AMeta) {
    return model::queries::essai::Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ACode;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  void Appartenance(Cardinal AClasse, Cardinal AEleve) {
    model::queries::essai::Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = kPremiere;
      r.DateFin = kDerniere;
    });
  }
  // A visible root service with a row in each built-in period.
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf, bool AFacultatif = false) {
    auto* t = Base->XiService();
    model::assessment::TypeService s;
    t->InitialiserArticle(s);
    s.Ident = t->GetIdentValide();
    s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProf;
    s.Facultatif = AFacultatif;
    s.Visible = true;
    s.IdentServicePere = s.Ident;
    const Cardinal n = t->CreerCS(s);
    for (Cardinal p : Std)
      model::queries::essai::Ligne(Base->XiRelationPeriodeNotationService(), [&](model::assessment::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = n;
        r.NumeroPeriodeNotation = p;
      });
    return n;
  }
  // One assignment of the service on that day, with these grades of the students.
  void Notes(Cardinal AService, core::TDateTime ADate, std::initializer_list<std::pair<Cardinal, TypeNote>> ANotes) {
    const Cardinal d = model::queries::essai::Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& x) {
      x.NumeroService = AService;
      x.DateDevoir = ADate;
      x.Coefficient = N(1);
      x.Bareme = N(20);
    });
    model::queries::essai::Ligne(Base->XiRelationDevoirService(), [&](model::assessment::TypeRelationDevoirService& r) {
      r.NumeroDevoir = d;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = ADate < kFinT1 ? Std[0] : ADate < kFinT2 ? Std[1] : Std[2];
    });
    for (const auto& en : ANotes)
      model::queries::essai::Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
        x.NumeroDevoir = d;
        x.NumeroEleve = en.first;
        x.Note = en.second;
      });
  }
  void Periode(as_essai::TypeChoixNotation AChoix, Cardinal APeriode, as_essai::TypeGenreNotation AGenre) {
    auto& e = as_essai::TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = AChoix;
    e.NumeroPeriodeNotationCourante = APeriode;
    e.GenreNotationCourant = AGenre;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculDePeriodeNotation(APeriode);
  }
  template <class X>
  static Cardinal Rang(X* ATable, Cardinal ANumero) {
    return ATable->IndexCreation()->RangDuNumero(ANumero);
  }
  // The display row of a service, its objects given by rank.
  TypeAffichageService LigneDe(Cardinal AService) {
    const auto& s = *Base->XiService()->Lire(AService);
    TypeAffichageService l;
    l.EstInfo = true;
    l.NumeroService = AService;
    l.NumeroServicePere = Base->XiService()->GetNumeroPere(AService);
    l.RangMatiere = l.RangMatiereAffichage = Rang(Base->XiMatiere(), s.NumeroMatiere);
    l.RangClasse = s.NumeroClasse ? Rang(Base->XiClasse(), s.NumeroClasse) : 0;
    l.RangGroupe = s.NumeroGroupe ? Rang(Base->XiGroupe(), s.NumeroGroupe) : 0;
    l.RangProfesseur = Rang(Base->XiProfesseur(), s.NumeroProfesseur);
    l.EstFacultatif = s.Facultatif;
    return l;
  }
  static core::TypeTableauIndices Indices(std::initializer_list<Cardinal> ANumeros) {
    core::TypeTableauIndices t;
    core::InitialiserTableauIndices(t);
    for (Cardinal n : ANumeros) core::AjouterIndiceTableauNonTrie(t, n);
    return t;
  }
  template <class T>
  static T LireMeta(objectdb::TXiClientServeur<T>& ATable, objectdb::TIndexComparaison<T>* AIndex, Cardinal AMeta) {
    T cle{};
    cle.InfosMetaMatiere.NumeroMMatiere = AMeta;
    const Cardinal n = AIndex->TrouverNumero(cle);
    EXPECT_NE(n, 0u) << "no record of meta-subject " << AMeta;
    return n ? *ATable.Lire(n) : T{};
  }
  // The net average of a student in the service over the calculation period, computed alone.
  TypeNote MoyenneSeule(Cardinal AEleve, Cardinal AService, Cardinal AClasse) {
    Base->XiEleve()->AccederParNumero(AEleve);
    return business::people::CalculerMoyennesEleveDuService(AService, 0, AClasse, true, true).Nette;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Std, Eleves;
  Cardinal Sciences = 0, Arts = 0, Niveau3e = 0, RelationSciences = 0, ClasseA = 0, GroupeG1 = 0, Prof = 0, Prof2 = 0,
           Maths = 0, Physique = 0, Dessin = 0;
};

}  // namespace print::graphs::essai
