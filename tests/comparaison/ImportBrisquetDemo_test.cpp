// The importers of the reference and structure tables, each called with
// rows of a teacher's copy of the demo school and the key translator,
// against a second copy, the school's, whose data services do the writes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "basefiles/VlqNetBaseServeurHttp.h"
#include "business/assessment/VlqSousMatiere.h"
#include "business/people/CadreObjetsVlq.h"
#include "compare/import/ImportBrisquetTable.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/comparaison/Alterations_test.h"
#include "tests/comparaison/BasesDemoJumelles.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::comparaison::importbrisquetdemo_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
namespace ci = compare::import;
using core::IResultat;
using core::String;
using core::TRef;
using model::queries::TBaseXiVlq;

// The teacher's copy and the school's, made once; a test that changes a
// row of either puts it back, rows the import creates stay (their names
// are the test's own).
struct TEcoles {
  std::unique_ptr<demobase::TBaseDemo> Prof = GenererCopieDemo(), Ecole = GenererCopieDemo();
  services::product::TProxiesServicesLocauxVlq Services{&Ecole->Xi(), &Ecole->Net()};
};
TEcoles& Ecoles() {
  static TEcoles e;
  return e;
}

String Texte(TRef<IResultat> R) { return R ? R->GetMessage() : String(u"<aucun>"); }

class ImportBrisquetDemo : public ::testing::Test {
 protected:
  ImportBrisquetDemo() {
    model::queries::TContexteBaseCourante::Recenser(Ecole);
    business::people::AffecterRangBaseCourante(Ecole.RangBase());
    Ecole.SetListeProxies(&E.Services);
    Proprietaire = Prof.GetTable<sh::TXiProfesseur>()->NumerosArticles().back();
    IdentAvant = Prof.ParametresPropriete()->ProfesseurProprietaire();
    Prof.ParametresPropriete()->SetProfesseurProprietaire(Prof.GetTable<sh::TXiProfesseur>()->NumeroEnIdent(Proprietaire));
    // The teachers, courses and simulations are paired by their comparers,
    // as their importers would.
    for (const std::type_info* t : {&typeid(sh::TXiProfesseur), &typeid(as::TXiCours), &typeid(as::TXiSimulation)})
      ApparierParComparateur(*t);
  }
  ~ImportBrisquetDemo() override {
    Prof.ParametresPropriete()->SetProfesseurProprietaire(IdentAvant);
    Ecole.SetListeProxies(nullptr);
    model::queries::TContexteBaseCourante::Retirer(Ecole);
  }

  void ApparierParComparateur(const std::type_info& AClasse) {
    TRef<compare::IComparateurTable> c;
    ASSERT_TRUE(Comparateurs->GetComparateurTable(AClasse, c));
    for (const Cardinal n : Prof.GetTable(AClasse)->NumerosArticles()) {
      Cardinal d = 0;
      if (c->RechercheDepuisNumero(n, d, false)) T.Ajouter(Prof.GetTable(AClasse)->ClassName(), n, d);
    }
  }
  ci::TImportBrisquetTable& Importeur(const std::type_info& AClasse) { return *Importateurs.at(AClasse); }
  template <class X>
  [[nodiscard]] TRef<IResultat> Importer(Cardinal ANumero) {
    return Importeur(typeid(X)).ImportDepuisBrisquet(E.Prof->Net(), ANumero, Prof.GetTable<X>()->Contenu(ANumero), T);
  }
  template <class X>
  [[nodiscard]] TRef<IResultat> Supprimer(const typename X::TypeArticle& ALigne) {
    return Importeur(typeid(X)).SupprimerArticleImportBrisquet(E.Prof->Net(), &ALigne);
  }
  template <class X>
  Cardinal Partenaire(Cardinal ANumero) {
    Cardinal d = 0;
    return T.Translater(Ecole.GetTable<X>()->ClassName(), ANumero, d) ? d : 0;
  }
  template <class X>
  Cardinal IdentSrc(Cardinal N) {
    return Prof.GetTable<X>()->NumeroEnIdent(N);
  }
  template <class X>
  Cardinal IdentDest(Cardinal N) {
    return Ecole.GetTable<X>()->NumeroEnIdent(N);
  }
  // The school's row created last.
  template <class X>
  Cardinal DerniereLigne() {
    return Ecole.GetTable<X>()->NumerosArticles().back();
  }

  platform::ContexteProcessusRestaure FContexte;
  TEcoles& E = Ecoles();
  TBaseXiVlq& Prof = E.Prof->Xi();
  TBaseXiVlq& Ecole = E.Ecole->Xi();
  std::unique_ptr<compare::TComparateurBasesVLQ> Comparateurs =
      compare::TComparateurBasesVLQ::CreateAvecAnciensComparateurs(Prof, Ecole);
  ci::TImportateurs Importateurs = ci::CreerImportateursReferencesEtStructure(*Comparateurs);
  compare::TTranslateurCle T;
  Cardinal Proprietaire = 0, IdentAvant = 0;
};

TEST_F(ImportBrisquetDemo, EveryRowOfTheTwinIsPairedWithoutAnyCreationOrError) {
  size_t tables = 0;
  for (const std::type_info* t : ci::OrdreImportReferencesEtStructure()) {
    if (!Importateurs.count(*t)) continue;
    ++tables;
    auto* source = Prof.GetTable(*t);
    auto* dest = Ecole.GetTable(*t);
    const Cardinal avant = dest->NombreArticles();
    for (const Cardinal n : source->NumerosArticles()) {
      const TRef<IResultat> r = Importeur(*t).ImportDepuisBrisquet(E.Prof->Net(), n, source->Contenu(n), T);
      EXPECT_FALSE(r) << platform::U8(Importeur(*t).NomImporteur()) << " " << n << ": " << platform::U8(Texte(r));
      Cardinal d = 0;
      EXPECT_TRUE(T.Translater(dest->ClassName(), n, d))
          << platform::U8(Importeur(*t).NomImporteur()) << " leaves row " << n << " unpaired";
      if (d) {
        EXPECT_EQ(dest->NumeroEnIdent(d), source->NumeroEnIdent(n)) << platform::U8(Importeur(*t).NomImporteur());
      }
    }
    EXPECT_EQ(dest->NombreArticles(), avant) << platform::U8(Importeur(*t).NomImporteur());
  }
  // The simulations' import is the owner data's; only their deletion is here.
  EXPECT_EQ(tables, Importateurs.size() - Importateurs.count(typeid(as::TXiSimulation)));
}

TEST_F(ImportBrisquetDemo, ARenamedClassIsPairedByIdentAndANewOneStaysUnpairedWithItsRelations) {
  auto* classes = Prof.GetTable<as::TXiClasse>();
  const Cardinal renommee = classes->NumerosArticles().front();
  TAlteration<as::TXiClasse> a(*classes, renommee, [](as::TypeClasse& c) { c.Nom = u"Classe du professeur"; });
  TLigneAjoutee<as::TXiClasse> nouvelle(*classes, [](as::TypeClasse& c) { c.Nom = u"Atelier"; });
  EXPECT_FALSE(Importer<as::TXiClasse>(renommee));
  EXPECT_FALSE(Importer<as::TXiClasse>(nouvelle.Numero()));
  ASSERT_NE(Partenaire<as::TXiClasse>(renommee), 0u);
  EXPECT_EQ(IdentDest<as::TXiClasse>(Partenaire<as::TXiClasse>(renommee)), IdentSrc<as::TXiClasse>(renommee));
  EXPECT_EQ(Partenaire<as::TXiClasse>(nouvelle.Numero()), 0u);
  // A student's place in the new class is searched with class 0: not found.
  for (const Cardinal e : Prof.GetTable<as::TXiEleve>()->NumerosArticles()) EXPECT_FALSE(Importer<as::TXiEleve>(e));
  auto* relations = Prof.GetTable<as::TXiRelationClasseEleve>();
  const Cardinal eleve = Prof.GetTable<as::TXiEleve>()->NumerosArticles().front();
  TLigneAjoutee<as::TXiRelationClasseEleve> place(*relations, [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = nouvelle.Numero();
    r.NumeroEleve = eleve;
  });
  EXPECT_FALSE(Importer<as::TXiRelationClasseEleve>(place.Numero()));
  EXPECT_EQ(Partenaire<as::TXiRelationClasseEleve>(place.Numero()), 0u);
}

TEST_F(ImportBrisquetDemo, ASubjectCreatedHasNoColourAndNoSubSubjectsAndAMefKeepsItsLabels) {
  // The subject service gives the colour to the subject's meta-subject.
  const Cardinal meta = Prof.GetTable<sh::TXiMetaMatiere>()->NumerosArticles().front();
  EXPECT_FALSE(Importeur(typeid(sh::TXiMetaMatiere))
                   .ImportDepuisBrisquet(E.Prof->Net(), meta, Prof.GetTable<sh::TXiMetaMatiere>()->Contenu(meta), T));
  const Cardinal metaEcole = Partenaire<sh::TXiMetaMatiere>(meta);
  ASSERT_NE(metaEcole, 0u);
  TAlteration<sh::TXiMetaMatiere> couleur(*Ecole.GetTable<sh::TXiMetaMatiere>(), metaEcole,
                                          [](sh::TypeMetaMatiere& m) { m.CouleurMeta = 0x123456; });
  TLigneAjoutee<sh::TXiMatiere> matiere(*Prof.GetTable<sh::TXiMatiere>(), [&](sh::TypeMatiere& m) {
    m.Libelle = u"Astronomie";
    m.Code = u"ASTRO";
    m.CouleurMatiere = 0x123456;
    m.NumeroMetaMatiere = meta;
  });
  const TRef<IResultat> r = Importer<sh::TXiMatiere>(matiere.Numero());
  EXPECT_FALSE(r) << platform::U8(Texte(r));
  const Cardinal creee = Partenaire<sh::TXiMatiere>(matiere.Numero());
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(String(Ecole.GetTable<sh::TXiMatiere>()->Lire(creee)->Libelle), u"Astronomie");
  EXPECT_EQ(Ecole.GetTable<sh::TXiMatiere>()->Lire(creee)->NumeroMetaMatiere, metaEcole);
  EXPECT_EQ(Ecole.GetTable<sh::TXiMetaMatiere>()->Lire(metaEcole)->CouleurMeta, 65535);
  for (const Cardinal s : Ecole.GetTable<as::TXiSousMatiere>()->NumerosArticles())
    EXPECT_NE(Ecole.GetTable<as::TXiSousMatiere>()->Lire(s)->NumeroMatiereMere, creee);

  TLigneAjoutee<sh::TXiMEF> mef(*Prof.GetTable<sh::TXiMEF>(), [](sh::TypeMEF& m) {
    m.Code = u"99999";
    m.Code2 = u"X1";
    m.Libelle = u"SECONDE ASTRO";
    m.LibelleLong = u"SECONDE GENERALE ASTRONOMIE";
    m.Matricule = u"4242";
  });
  EXPECT_FALSE(Importer<sh::TXiMEF>(mef.Numero()));
  const Cardinal mefCree = Partenaire<sh::TXiMEF>(mef.Numero());
  ASSERT_NE(mefCree, 0u);
  const sh::TypeMEF& m = *Ecole.GetTable<sh::TXiMEF>()->Lire(mefCree);
  EXPECT_EQ(m.Libelle, u"SECONDE ASTRO");
  EXPECT_EQ(m.LibelleLong, u"SECONDE GENERALE ASTRONOMIE");
  EXPECT_EQ(m.Code2, u"X1");
}

TEST_F(ImportBrisquetDemo, AStudentIsFoundByNameThenNationalNumberThenGepNumberThenIdentAndNeverCreated) {
  auto* src = Prof.GetTable<as::TXiEleve>();
  auto* dest = Ecole.GetTable<as::TXiEleve>();
  const auto eleves = src->NumerosArticles();
  ASSERT_GE(eleves.size(), 5u);
  // Each twin gets the other's numbers, so that only the way under test can find it.
  const Cardinal parNom = eleves[0], parNational = eleves[1], parGEP = eleves[2], parIdent = eleves[3];
  auto autreNom = [](as::TypeEleve& e) { e.Nom = u"Renommé"; };
  TAlteration<as::TXiEleve> d1(*dest, dest->IdentEnNumero(IdentSrc<as::TXiEleve>(parNational)),
                               [](as::TypeEleve& e) { e.NumeroNational = u"NAT-1"; });
  TAlteration<as::TXiEleve> s1(*src, parNational, [&](as::TypeEleve& e) {
    autreNom(e);
    e.NumeroNational = u"NAT-1";
    e.Ident = e.Ident + 100000;
  });
  TAlteration<as::TXiEleve> d2(*dest, dest->IdentEnNumero(IdentSrc<as::TXiEleve>(parGEP)),
                               [](as::TypeEleve& e) { e.NumEleveGEP = 777001; });
  TAlteration<as::TXiEleve> s2(*src, parGEP, [&](as::TypeEleve& e) {
    autreNom(e);
    e.NumeroNational.clear();
    e.NumEleveGEP = 777001;
    e.Ident = e.Ident + 100000;
  });
  TAlteration<as::TXiEleve> s3(*src, parIdent, [&](as::TypeEleve& e) {
    autreNom(e);
    e.NumeroNational.clear();
    e.NumEleveGEP = 0;
  });
  TLigneAjoutee<as::TXiEleve> inconnu(*src, [](as::TypeEleve& e) { e.Nom = u"Inconnu"; });
  const Cardinal avant = dest->NombreArticles();
  struct Cas {
    Cardinal Source;
    Cardinal IdentAttendu;
  };
  const Cas cas[] = {{parNom, IdentSrc<as::TXiEleve>(parNom)},
                     {parNational, IdentSrc<as::TXiEleve>(parNational) - 100000},
                     {parGEP, IdentSrc<as::TXiEleve>(parGEP) - 100000},
                     {parIdent, IdentSrc<as::TXiEleve>(parIdent)},
                     {inconnu.Numero(), 0}};
  for (const Cas& c : cas) {
    const TRef<IResultat> r = Importer<as::TXiEleve>(c.Source);
    EXPECT_FALSE(r) << platform::U8(Texte(r));
    const Cardinal p = Partenaire<as::TXiEleve>(c.Source);
    EXPECT_EQ(p ? IdentDest<as::TXiEleve>(p) : 0u, c.IdentAttendu) << c.Source;
  }
  EXPECT_EQ(dest->NombreArticles(), avant);
}

TEST_F(ImportBrisquetDemo, RoadSafetyAttestationsAreCopiedOnlyWithTheOwnersEntryRight) {
  const Cardinal eleve = Prof.GetTable<as::TXiEleve>()->NumerosArticles().front();
  auto* dest = Ecole.GetTable<as::TXiEleve>();
  const Cardinal partenaire = dest->IdentEnNumero(IdentSrc<as::TXiEleve>(eleve));
  TAlteration<as::TXiEleve> d(*dest, partenaire, [](as::TypeEleve& e) {
    e.ASSR1 = as::TypeEtatAttestation::ATT_NonRempli;
    e.ASSR2 = as::TypeEtatAttestation::ATT_NonRempli;
  });
  TAlteration<as::TXiEleve> s(*Prof.GetTable<as::TXiEleve>(), eleve, [](as::TypeEleve& e) {
    e.ASSR1 = as::TypeEtatAttestation::ATT_Delivree;
    e.ASSR2 = as::TypeEtatAttestation::ATT_NonDelivree;
  });
  const Cardinal profEcole = Partenaire<sh::TXiProfesseur>(Proprietaire);
  ASSERT_NE(profEcole, 0u);
  const Cardinal profil = Ecole.GetTable<sh::TXiProfesseur>()->Lire(profEcole)->NumeroAutorisation;
  ASSERT_NE(profil, 0u);
  auto* profils = Ecole.GetTable<sh::TXiAutorisationProfesseur>();
  for (const bool droit : {false, true}) {
    TAlteration<sh::TXiAutorisationProfesseur> a(*profils, profil, [&](sh::TypeAutorisationProfesseur& p) {
      p.AutModeEnseignant.AutProfPrincipal.SaisieAppGenerale = droit;
    });
    EXPECT_FALSE(Importer<as::TXiEleve>(eleve));
    EXPECT_EQ(dest->Lire(partenaire)->ASSR1,
              droit ? as::TypeEtatAttestation::ATT_Delivree : as::TypeEtatAttestation::ATT_NonRempli);
    EXPECT_EQ(dest->Lire(partenaire)->ASSR2,
              droit ? as::TypeEtatAttestation::ATT_NonDelivree : as::TypeEtatAttestation::ATT_NonRempli);
  }
}

TEST_F(ImportBrisquetDemo, DeletingAUsedSubSubjectWarnsAndDeletesNothing) {
  const Cardinal matiere = Prof.GetTable<sh::TXiMatiere>()->NumerosArticles().front();
  EXPECT_FALSE(Importer<sh::TXiMatiere>(matiere));
  TLigneAjoutee<as::TXiSousMatiere> sous(*Prof.GetTable<as::TXiSousMatiere>(), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = matiere;
    s.Libelle = u"Oral";
  });
  const TRef<IResultat> r = Importer<as::TXiSousMatiere>(sous.Numero());
  EXPECT_FALSE(r) << platform::U8(Texte(r));
  const Cardinal partenaire = Partenaire<as::TXiSousMatiere>(sous.Numero());
  ASSERT_NE(partenaire, 0u);
  const as::TypeSousMatiere supprimee = *Prof.GetTable<as::TXiSousMatiere>()->Lire(sous.Numero());
  {
    // A teaching service of the school is of that sub-subject.
    TLigneAjoutee<as::TXiService> service(*Ecole.GetTable<as::TXiService>(), [&](as::TypeService& s) {
      s.NumeroMatiere = partenaire;
      s.SetEstService(false);
    });
    const TRef<IResultat> w = Supprimer<as::TXiSousMatiere>(supprimee);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->GetEstUneErreur());
    EXPECT_EQ(w->GetMessage(), u"TSousMatiere.SuppressionArticleImpossible () = TRUE");
    EXPECT_TRUE(Ecole.GetTable<as::TXiSousMatiere>()->Existe(partenaire));
  }
  // Unused, it goes through its service; then it is no longer found.
  const TRef<IResultat> d = Supprimer<as::TXiSousMatiere>(supprimee);
  EXPECT_FALSE(d && d->GetEstUneErreur()) << platform::U8(Texte(d));
  EXPECT_FALSE(Ecole.GetTable<as::TXiSousMatiere>()->Existe(partenaire));
  const TRef<IResultat> n = Supprimer<as::TXiSousMatiere>(supprimee);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->GetEstUneErreur());
  EXPECT_EQ(n->GetMessage(), u"Article \u00E0 supprimer non trouv\u00E9. Table TXiSousMatiere, article [Libelle = Oral, "
                             u"NumeroMatiereMere = " +
                                 platform::U16(std::to_string(Partenaire<sh::TXiMatiere>(matiere))) + u"]");
}

TEST_F(ImportBrisquetDemo, AnAppraisalFamilyNotFoundWarnsWithItsKeyInTheSchoolBase) {
  as::TypeFamilleGenerique f;
  f.Genre = as::TypeGenreFamilleGenerique::Comportement;
  f.Libelle = u"Famille effacée";
  f.NumeroProfesseur = Proprietaire;
  const Cardinal profEcole = Partenaire<sh::TXiProfesseur>(Proprietaire);
  const TRef<IResultat> r = Supprimer<as::TXiFamilleGenerique>(f);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(),
            u"Article \u00E0 supprimer non trouv\u00E9. Table TXiFamilleGenerique, article [Genre = 0, Libelle = "
            u"Famille effac\u00E9e, NumeroProfesseur = " +
                platform::U16(std::to_string(profEcole)) + u"]");
  // The same family in the school base is deleted through its service.
  const Cardinal creee = objectdb::CreerLigneNeuve(*Ecole.GetTable<as::TXiFamilleGenerique>(),
                                                   [&](as::TypeFamilleGenerique& g) {
                                                     const Cardinal ident = g.Ident;
                                                     g = f;
                                                     g.Ident = ident;
                                                     g.NumeroProfesseur = profEcole;
                                                   });
  ASSERT_NE(creee, 0u);
  const TRef<IResultat> r2 = Supprimer<as::TXiFamilleGenerique>(f);
  EXPECT_FALSE(r2 && r2->GetEstUneErreur()) << platform::U8(Texte(r2));
  EXPECT_FALSE(Ecole.GetTable<as::TXiFamilleGenerique>()->Existe(creee));
}

TEST_F(ImportBrisquetDemo, ARowThatCanBeNeitherMatchedNorCreatedIsAnErrorNode) {
  // Homework of a notebook entry the school base does not hold: searched with
  // entry 0, then refused by the service.
  TLigneAjoutee<sl::TXiTravailAFaire> travail(*Prof.GetTable<sl::TXiTravailAFaire>(), [](sl::TypeTravailAFaire& t) {
    t.Libelle = u"Exercice orphelin";
    t.Date = 46300;
    t.NumeroCahierDeTexte = 999999;
  });
  const Cardinal avant = Ecole.GetTable<sl::TXiTravailAFaire>()->NombreArticles();
  const TRef<IResultat> r = Importer<sl::TXiTravailAFaire>(travail.Numero());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Partenaire<sl::TXiTravailAFaire>(travail.Numero()), 0u);
  EXPECT_EQ(Ecole.GetTable<sl::TXiTravailAFaire>()->NombreArticles(), avant);
}

// A week of the course for which neither twin has a diary entry on it yet.
core::TypeDomaine SemaineLibre(TBaseXiVlq& AProf, TBaseXiVlq& AEcole, Cardinal ACours) {
  const as::TypeCours cours = AProf.GetTable<as::TXiCours>()->Get(ACours);
  const Cardinal coursEcole = AEcole.GetTable<as::TXiCours>()->IdentEnNumero(cours.Ident);
  for (core::Integer w = 1; w <= 52; ++w) {
    core::TypeDomaine d;
    d.Inclure(w);
    if (cours.DomaineCours.Contient(w) &&
        AProf.GetTable<sl::TXiCahierDeTexte>()->NumeroArticleDuCoursDansLeDomaine(ACours, d) == 0 &&
        AEcole.GetTable<sl::TXiCahierDeTexte>()->NumeroArticleDuCoursDansLeDomaine(coursEcole, d) == 0)
      return d;
  }
  ADD_FAILURE() << "course " << ACours << " has an entry in each of its weeks";
  return {};
}

TEST_F(ImportBrisquetDemo, ADiaryEntryGoesOnItsCoursesPartnerAndIsLeftOutWithItsHomeworkWhenTheSchoolLacksTheCourse) {
  auto* cours = Prof.GetTable<as::TXiCours>();
  auto* cahiersEcole = Ecole.GetTable<sl::TXiCahierDeTexte>();
  auto* travauxEcole = Ecole.GetTable<sl::TXiTravailAFaire>();
  const String nomCours = cours->ClassName();
  const Cardinal c = cours->NumerosArticles().front();
  const as::TypeCours avant = cours->Get(c);
  // What a course refers to is paired first, as the import does.
  for (const std::type_info* t : {&typeid(as::TXiClasse), &typeid(as::TXiGroupe), &typeid(sh::TXiMatiere)})
    ApparierParComparateur(*t);
  Cardinal autreMatiere = 0;
  for (const Cardinal m : Prof.GetTable<sh::TXiMatiere>()->NumerosArticles())
    if (m != avant.NumeroMatiere) autreMatiere = m;
  ASSERT_NE(autreMatiere, 0u);
  const struct Cas {
    const char* Nom;
    std::function<void(as::TypeCours&)> Changer;
    bool Apparie;
  } cas[] = {
      {"the school's course", [](as::TypeCours&) {}, true},
      {"a place the school has no course at", [](as::TypeCours& x) { x.Place += 1000; }, false},
      {"another subject at the school course's place", [&](as::TypeCours& x) { x.NumeroMatiere = autreMatiere; },
       false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    TAlteration<as::TXiCours> change(*cours, c, k.Changer);
    T.Supprimer(nomCours, c);
    const TRef<IResultat> rc = Importer<as::TXiCours>(c);
    EXPECT_FALSE(rc) << platform::U8(Texte(rc));
    const Cardinal partenaire = Partenaire<as::TXiCours>(c);
    EXPECT_EQ(partenaire, k.Apparie ? Ecole.GetTable<as::TXiCours>()->IdentEnNumero(IdentSrc<as::TXiCours>(c)) : 0u);

    const Cardinal cahiersAvant = cahiersEcole->NombreArticles(), travauxAvant = travauxEcole->NombreArticles();
    TLigneAjoutee<sl::TXiCahierDeTexte> entree(*Prof.GetTable<sl::TXiCahierDeTexte>(), [&](sl::TypeCahierDeTexte& e) {
      e.Titre = u"Le\u00E7on du professeur";
      e.Contenu = u"<p>Les fractions, exercices 3 et 4</p>";
      e.NumeroCours = c;
      e.Domaine = SemaineLibre(Prof, Ecole, c);
    });
    TLigneAjoutee<sl::TXiTravailAFaire> travail(*Prof.GetTable<sl::TXiTravailAFaire>(), [&](sl::TypeTravailAFaire& t) {
      t.Libelle = u"Exercice de la le\u00E7on";
      t.Date = 46300;
      t.NumeroCahierDeTexte = entree.Numero();
    });
    const TRef<IResultat> re = Importer<sl::TXiCahierDeTexte>(entree.Numero());
    const TRef<IResultat> rt = Importer<sl::TXiTravailAFaire>(travail.Numero());
    const Cardinal cree = Partenaire<sl::TXiCahierDeTexte>(entree.Numero());
    if (k.Apparie) {
      EXPECT_FALSE(re) << platform::U8(Texte(re));
      EXPECT_FALSE(rt) << platform::U8(Texte(rt));
      ASSERT_NE(cree, 0u);
      EXPECT_EQ(cahiersEcole->Get(cree).NumeroCours, partenaire);
      // What the teacher wrote in it comes with it.
      EXPECT_EQ(cahiersEcole->Get(cree).Contenu, u"<p>Les fractions, exercices 3 et 4</p>");
      const Cardinal travailCree = Partenaire<sl::TXiTravailAFaire>(travail.Numero());
      ASSERT_NE(travailCree, 0u);
      EXPECT_EQ(travauxEcole->Get(travailCree).NumeroCahierDeTexte, cree);
      EXPECT_TRUE(travauxEcole->DetruireArticle(travailCree));
      EXPECT_TRUE(cahiersEcole->DetruireArticle(cree));
      // The next case's rows take the same numbers in the teacher base.
      T.Supprimer(cahiersEcole->ClassName(), entree.Numero());
      T.Supprimer(travauxEcole->ClassName(), travail.Numero());
      continue;
    }
    // Both left out, each with a warning that says which and why.
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(cahiersEcole->NombreArticles(), cahiersAvant);
    EXPECT_EQ(travauxEcole->NombreArticles(), travauxAvant);
    ASSERT_TRUE(re);
    EXPECT_FALSE(re->GetEstUneErreur());
    const String attendu =
        u"Cahier de textes non import\u00E9, son cours n'a pas \u00E9t\u00E9 trouv\u00E9 dans Velmare : "
        u"[Titre = Le\u00E7on du professeur, NumeroCours dans brisquet = " +
        platform::U16(std::to_string(c)) + u", Matiere = " +
        String(Prof.GetTable<sh::TXiMatiere>()->Get(cours->Get(c).NumeroMatiere).Libelle);
    EXPECT_EQ(re->GetMessage().rfind(attendu, 0), 0u) << platform::U8(re->GetMessage());
    EXPECT_NE(re->GetMessage().find(u", Place = " + platform::U16(std::to_string(cours->Get(c).Place)) + u"]"),
              String::npos)
        << platform::U8(re->GetMessage());
    ASSERT_TRUE(rt);
    EXPECT_FALSE(rt->GetEstUneErreur());
    EXPECT_EQ(rt->GetMessage(),
              u"Travail \u00E0 faire non import\u00E9, son cahier de textes n'a pas \u00E9t\u00E9 "
              u"import\u00E9 : [Libelle = Exercice de la le\u00E7on, NumeroCahierDeTexte dans brisquet = " +
                  platform::U16(std::to_string(entree.Numero())) + u"]");
  }
}

TEST_F(ImportBrisquetDemo, ADiaryEntryWhoseCourseTheTeacherBaseLacksIsRefused) {
  TLigneAjoutee<sl::TXiCahierDeTexte> entree(*Prof.GetTable<sl::TXiCahierDeTexte>(), [](sl::TypeCahierDeTexte& e) {
    e.Titre = u"Entr\u00E9e sans cours";
    e.NumeroCours = 999999;
  });
  const Cardinal avant = Ecole.GetTable<sl::TXiCahierDeTexte>()->NombreArticles();
  const TRef<IResultat> r = Importer<sl::TXiCahierDeTexte>(entree.Numero());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(),
            u"Cahier de textes refus\u00E9, son cours n'est pas dans la base brisquet : [Titre = "
            u"Entr\u00E9e sans cours, NumeroCours dans brisquet = 999999]");
  EXPECT_EQ(Partenaire<sl::TXiCahierDeTexte>(entree.Numero()), 0u);
  EXPECT_EQ(Ecole.GetTable<sl::TXiCahierDeTexte>()->NombreArticles(), avant);
}

TEST_F(ImportBrisquetDemo, AGroupClassLinkIsCreatedOnlyWhenBothItsRowsArePaired) {
  auto* liens = Prof.GetTable<as::TXiRelationGroupeClasse>();
  // A class and a group the teacher base does not link.
  Cardinal classe = 0, groupe = 0;
  for (const Cardinal c : Prof.GetTable<as::TXiClasse>()->NumerosArticles())
    for (const Cardinal g : Prof.GetTable<as::TXiGroupe>()->NumerosArticles()) {
      bool lie = false;
      for (const Cardinal n : liens->NumerosArticles())
        lie = lie || (liens->Lire(n)->NumeroClasse == c && liens->Lire(n)->NumeroGroupe == g);
      if (!lie && classe == 0) {
        classe = c;
        groupe = g;
      }
    }
  ASSERT_NE(classe, 0u);
  TLigneAjoutee<as::TXiRelationGroupeClasse> lien(*liens, [&](as::TypeRelationGroupeClasse& r) {
    r.NumeroClasse = classe;
    r.NumeroGroupe = groupe;
  });
  auto* dest = Ecole.GetTable<as::TXiRelationGroupeClasse>();
  const Cardinal avant = dest->NombreArticles();
  // Neither row paired yet: searched with 0 and 0, nothing made.
  EXPECT_FALSE(Importer<as::TXiRelationGroupeClasse>(lien.Numero()));
  EXPECT_EQ(Partenaire<as::TXiRelationGroupeClasse>(lien.Numero()), 0u);
  EXPECT_FALSE(Importer<as::TXiClasse>(classe));
  EXPECT_FALSE(Importer<as::TXiRelationGroupeClasse>(lien.Numero()));
  EXPECT_EQ(dest->NombreArticles(), avant);
  // Both paired: the link is made through the group service.
  EXPECT_FALSE(Importer<as::TXiGroupe>(groupe));
  const TRef<IResultat> r = Importer<as::TXiRelationGroupeClasse>(lien.Numero());
  EXPECT_FALSE(r && r->GetEstUneErreur()) << platform::U8(Texte(r));
  const Cardinal cree = Partenaire<as::TXiRelationGroupeClasse>(lien.Numero());
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(dest->Lire(cree)->NumeroClasse, Partenaire<as::TXiClasse>(classe));
  EXPECT_EQ(dest->Lire(cree)->NumeroGroupe, Partenaire<as::TXiGroupe>(groupe));
}

TEST_F(ImportBrisquetDemo, ACourseLinkWhoseCourseHasNoPartnerIsLeftToTheSchool) {
  // A link whose course is not paired is neither made on course 0 nor
  // reported; once the course is paired, the school's own link is found.
  auto* liens = Prof.GetTable<as::TXiRelationCoursRessource>();
  if (liens->NombreArticles() == 0) GTEST_SKIP() << "the demo school has no course resource";
  const Cardinal n = liens->NumerosArticles().front();
  const Cardinal cours = liens->Lire(n)->NumeroCours;
  const String nomCours = Ecole.GetTable<as::TXiCours>()->ClassName();
  Cardinal coursEcole = 0;
  ASSERT_TRUE(T.Translater(nomCours, cours, coursEcole)) << "the fixture pairs the courses";
  auto* dest = Ecole.GetTable<as::TXiRelationCoursRessource>();
  const Cardinal avant = dest->NombreArticles();
  T.Supprimer(nomCours, cours);
  const TRef<IResultat> sans = Importer<as::TXiRelationCoursRessource>(n);
  EXPECT_FALSE(sans) << platform::U8(Texte(sans));
  EXPECT_EQ(Partenaire<as::TXiRelationCoursRessource>(n), 0u);
  EXPECT_EQ(dest->NombreArticles(), avant);
  T.Ajouter(nomCours, cours, coursEcole);
  const TRef<IResultat> avec = Importer<as::TXiRelationCoursRessource>(n);
  EXPECT_FALSE(avec) << platform::U8(Texte(avec));
  const Cardinal d = Partenaire<as::TXiRelationCoursRessource>(n);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(IdentDest<as::TXiRelationCoursRessource>(d), IdentSrc<as::TXiRelationCoursRessource>(n));
  EXPECT_EQ(dest->NombreArticles(), avant);
}

TEST_F(ImportBrisquetDemo, ALabelThatDiffersInCaseAndAccentsIsTheSameLevel) {
  // Either side may write the accent: the school's "6EME" against the
  // teacher's "6ème", and the school's "6ÈME" against the teacher's "6eme".
  // The index orders an accented label after its plain form, so the first
  // is found only from the plain form of the key.
  const Cardinal niveau = Prof.GetTable<sh::TXiNiveau>()->NumerosArticles().front();
  auto* dest = Ecole.GetTable<sh::TXiNiveau>();
  const Cardinal jumeau = dest->IdentEnNumero(IdentSrc<sh::TXiNiveau>(niveau));
  const String libelle = String(dest->Lire(jumeau)->Libelle);
  const size_t e = libelle.find(u'E');
  ASSERT_NE(e, String::npos) << platform::U8(libelle);
  String minuscules, accentue = libelle;
  for (const char16_t c : libelle) minuscules += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
  accentue[e] = u'\u00C8';
  String accentueMinuscules = minuscules;
  accentueMinuscules[e] = u'\u00E8';
  const std::pair<String, String> cas[] = {{accentueMinuscules, libelle}, {minuscules, accentue}};
  for (const auto& c : cas) {
    // Named apart: clang 14 does not capture a structured binding.
    const String& professeur = c.first;
    const String& ecole = c.second;
    SCOPED_TRACE(platform::U8(professeur) + " / " + platform::U8(ecole));
    TAlteration<sh::TXiNiveau> a(*Prof.GetTable<sh::TXiNiveau>(), niveau,
                                 [&](sh::TypeNiveau& n) { n.Libelle = professeur; });
    TAlteration<sh::TXiNiveau> b(*dest, jumeau, [&](sh::TypeNiveau& n) { n.Libelle = ecole; });
    const Cardinal avant = dest->NombreArticles();
    EXPECT_FALSE(Importer<sh::TXiNiveau>(niveau));
    EXPECT_EQ(Partenaire<sh::TXiNiveau>(niveau), jumeau);
    EXPECT_EQ(dest->NombreArticles(), avant);
  }
}

// The described importer, its body replaced by a refusal.
class TImportRefusant : public ci::TImportBrisquetDecrit {
 public:
  using ci::TImportBrisquetDecrit::TImportBrisquetDecrit;

 protected:
  TRef<IResultat> Importer(ci::TContexteImport&, Cardinal, const void*) override {
    throw core::EResultat(TRef<IResultat>(core::NouvelleErreur(u"refus du service")));
  }
};

const ci::TDescriptionImport& DescriptionDe(const char16_t* ANom) {
  for (const auto* l : {&ci::DescriptionsImportCorrespondance(), &ci::DescriptionsImportCreation()})
    for (const auto& d : *l)
      if (String(d.FNom) == ANom) return d;
  throw std::logic_error("no such importer");
}

TEST_F(ImportBrisquetDemo, AnEResultatComesBackAsAnErrorFromTheClassImporterAndUnchangedFromTheCountryImporter) {
  TImportRefusant classe(DescriptionDe(u"TImportBrisquetClasse"), *Ecole.GetTable<as::TXiClasse>(), *Comparateurs);
  const Cardinal c = Prof.GetTable<as::TXiClasse>()->NumerosArticles().front();
  const TRef<IResultat> r = classe.ImportDepuisBrisquet(E.Prof->Net(), c, Prof.GetTable<as::TXiClasse>()->Contenu(c), T);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"refus du service");
  TImportRefusant pays(DescriptionDe(u"TImportBrisquetPays"), *Ecole.GetTable<sh::TXiPays>(), *Comparateurs);
  TLigneAjoutee<sh::TXiPays> p(*Prof.GetTable<sh::TXiPays>(), [](sh::TypePays& l) { l.Nom = u"Islande"; });
  EXPECT_THROW((void)pays.ImportDepuisBrisquet(E.Prof->Net(), p.Numero(),
                                               Prof.GetTable<sh::TXiPays>()->Contenu(p.Numero()), T),
               core::EResultat);
}

TEST_F(ImportBrisquetDemo, WithoutAnOwnerTheCourseResourceImporterRaisesAndTheStudentImporterAnswersAnError) {
  Prof.ParametresPropriete()->SetProfesseurProprietaire(0);
  const Cardinal e = Prof.GetTable<as::TXiEleve>()->NumerosArticles().front();
  const TRef<IResultat> r = Importer<as::TXiEleve>(e);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(), u"Professeur propri\u00E9taire non trouv\u00E9 dans la base Brisquet");
  auto* ressources = Prof.GetTable<as::TXiRelationCoursRessource>();
  if (ressources->NombreArticles() == 0) {
    GTEST_SKIP() << "the demo school has no course resource";
  }
  EXPECT_THROW((void)Importer<as::TXiRelationCoursRessource>(ressources->NumerosArticles().front()), core::EResultat);
}

TEST_F(ImportBrisquetDemo, EveryDescriptionResolvesOnTheSchoolBaseWithTheIndexItNames) {
  for (const auto* l : {&ci::DescriptionsImportCorrespondance(), &ci::DescriptionsImportCreation()})
    for (const auto& d : *l) {
      auto* table = Ecole.GetTable(*d.FClasse);
      ASSERT_NE(table, nullptr) << platform::U8(d.FNom);
      const ci::TDescriptionImportResolue r = ci::ResoudreDescriptionImport(d, *table, Ecole);
      // Only the exams' series have no index of their key.
      if (!d.FCle.empty() && String(d.FNom) != u"TImportBrisquetExamenScolaire") {
        EXPECT_NE(r.Index, nullptr) << platform::U8(d.FNom);
      }
    }
  EXPECT_EQ(ci::DescriptionsImportCorrespondance().size() + ci::DescriptionsImportCreation().size() + 1, 50u);
}


}  // namespace
}  // namespace tests::comparaison::importbrisquetdemo_test
