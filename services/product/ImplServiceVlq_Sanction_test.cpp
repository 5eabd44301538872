// The sanctions' service: the kind's templates and the default length of a
// new sanction, the end date that follows a new start or a new length
// within the school year, the permanent exclusion that ends with the year
// and sets the student's leaving date, the file elements and files that go
// with a deleted or anonymised sanction, the motive its files follow, and
// the rollback of every transactional operation.
#include "services/product/ImplServiceVlq_Sanction.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/LignesContrats.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_sanction_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using core::TDateTime;
using model::queries::essai::Ligne;
using sl::TypeGenreDureeSanction;
using sl::TypeGenreSanction;
using sl::TypeSanction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr TDateTime kPremiere = 45901;  // 1 September 2025
constexpr TDateTime kDerniere = 46203;  // 30 June 2026
constexpr TDateTime kLundi3 = 45964;    // 3 November 2025

template <class C>
void PersisterTablesSanction(C& ACote) {
  ACote.Persister(ACote.Base->XiSanction(), u"Sanction");
  ACote.Persister(ACote.Base->XiNatureSanction(), u"NatureSanction");
  ACote.Persister(ACote.Base->XiObjetDossier(), u"ObjetDossier");
  ACote.Persister(ACote.Base->XiLettreType(), u"LettreType");
  ACote.Persister(ACote.Base->XiSMSType(), u"SMSType");
  ACote.Persister(ACote.Base->XiPersonnel(), u"Personnel");
}

Cardinal Nature(model::queries::TBaseXiVlq& ABase, const String& ALibelle, TypeGenreSanction AGenre,
                Cardinal ALettre = 0, Cardinal ASMS = 0) {
  return Ligne(ABase.XiNatureSanction(), [&](sl::TypeNatureSanction& n) {
    n.Libelle = ALibelle;
    n.GenreSanction = AGenre;
    n.NumeroLettreType = ALettre;
    n.NumeroSMSType = ASMS;
  });
}

class ServiceSanction : public ::testing::Test {
 protected:
  ServiceSanction() {
    PersisterTablesSanction(C);
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
    C.Creer<TServiceSanction>();
    S = mc::Acceder<mc::IServiceSanction>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Objet = MotifDossier(u"Violence");
    Lettre = Ligne(C.Base->XiLettreType(), [](sh::TypeLettreType& l) { l.Libelle = u"Avertissement"; });
    SMS = Ligne(C.Base->XiSMSType(), [](sh::TypeSMSType& s) { s.Libelle = u"Avertissement"; });
    Avertissement = Nature(*C.Base, u"Avertissement", TypeGenreSanction::GS_Avertissement, Lettre, SMS);
    Definitive = Nature(*C.Base, u"Exclusion définitive", TypeGenreSanction::GS_ExclusionDefinitive);
    Faux.Recenser<mc::IServiceEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "ModifierDateSortieEtablissement")
        Sorties.push_back({*static_cast<const Cardinal*>(A[1]), *static_cast<const TDateTime*>(A[2])});
    };
    // The file services delete, and re-object, what they are given.
    Faux.Recenser<mc::IServiceElementDossier>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "SupprimerTableau")
        for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) C.Base->XiElementDossier()->DetruireCS(n);
    };
    Faux.Recenser<mc::IServiceDossier>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& t = *C.Base->XiDossier();
      const auto& dossiers = *static_cast<const TCardinalDynArray*>(A[1]);
      if (AOp == "SupprimerTableau")
        for (const Cardinal n : dossiers) t.DetruireCS(n);
      if (AOp == "ModifierObjetDeTableau")
        for (const Cardinal n : dossiers) {
          sl::TypeDossier d = t.Get(n);
          d.NumeroObjetDossier = *static_cast<const Cardinal*>(A[2]);
          t.ModifierCS(n, d);
        }
    };
  }

  Cardinal MotifDossier(const String& ALibelle) {
    return Ligne(C.Base->XiObjetDossier(), [&](sh::TypeObjetDossier& o) { o.Libelle = ALibelle; });
  }
  // A sanction of the student for the motive, as the record says after AFixer.
  template <class F>
  TypeSanction Modele(F&& AFixer) {
    TypeSanction s;
    C.Base->XiSanction()->InitialiserArticle(s);
    s.NumeroEleve = Eleve;
    s.NumeroObjetDossier = Objet;
    s.NumeroNatureSanction = Avertissement;
    s.DateDemande = kLundi3;
    AFixer(s);
    return s;
  }
  Cardinal Creer(const TypeSanction& ASanction) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(shared::ContratDe<mc::TypeSanction>(ASanction), n)));
    return n;
  }
  Cardinal Nouvelle() {
    return Creer(Modele([](TypeSanction&) {}));
  }
  // A sanction stored as given, without the service's rules.
  Cardinal Stockee(TDateTime ADebut, TDateTime AFin, float ADuree, TypeGenreDureeSanction AGenre) {
    return Ligne(C.Base->XiSanction(), [&](TypeSanction& s) {
      const Cardinal ident = s.Ident;
      s = Modele([](TypeSanction&) {});
      s.Ident = ident;
      s.DateDebut = ADebut;
      s.DateFin = AFin;
      s.Duree = ADuree;
      s.GenreDuree = AGenre;
    });
  }
  TypeSanction Lue(Cardinal n) { return C.Base->XiSanction()->Get(n); }
  bool Existe(Cardinal n) { return C.Base->XiSanction()->Existe(n); }

  Cardinal Dossier(Cardinal AObjet) {
    return Ligne(C.Base->XiDossier(), [&](sl::TypeDossier& d) {
      d.NumeroEleve = Eleve;
      d.NumeroObjetDossier = AObjet;
    });
  }
  Cardinal Element(Cardinal ADossier, sl::TypeGenreElementDossier AGenre, Cardinal AEvenement) {
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = AEvenement;
    });
  }
  Cardinal ElementSanction(Cardinal ADossier, Cardinal ASanction) {
    return Element(ADossier, sl::TypeGenreElementDossier::GE_Sanction, ASanction);
  }
  Cardinal Punition() {
    C.Base->XiPunition()->SetAutoriserTousReferencementsNuls(true);
    return Ligne(C.Base->XiPunition(), [&](sl::TypePunition& p) { p.NumeroEleve = Eleve; });
  }
  bool DossierExiste(Cardinal n) { return C.Base->XiDossier()->Existe(n); }
  bool ElementExiste(Cardinal n) { return C.Base->XiElementDossier()->Existe(n); }
  static std::string Liste(std::initializer_list<Cardinal> ANumeros) {
    std::string r;
    for (const Cardinal n : ANumeros) r += (r.empty() ? "" : ",") + std::to_string(n);
    return "[" + r + "]";
  }

  struct TSortie {
    Cardinal Eleve;
    TDateTime Date;
    bool operator==(const TSortie&) const = default;
  };

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceSanction> S;
  Cardinal Eleve = 0, Objet = 0, Lettre = 0, SMS = 0, Avertissement = 0, Definitive = 0;
  std::vector<TSortie> Sorties;
};

// --- creation

TEST_F(ServiceSanction, ANewSanctionTakesItsKindsTemplatesAndItsDatesWholeDaysWithoutALength) {
  const Cardinal autreLettre = Ligne(C.Base->XiLettreType(), [](sh::TypeLettreType& l) { l.Libelle = u"Autre"; });
  const Cardinal sansModele = Nature(*C.Base, u"Blâme", TypeGenreSanction::GS_Blame);
  struct Cas {
    const char* Nom;
    Cardinal Nature;
    TDateTime Debut, Fin;
    float Duree;
    TypeGenreDureeSanction Genre;
    Cardinal LettreAttendue, SMSAttendu;
    float DureeAttendue;
    TypeGenreDureeSanction GenreAttendu;
  };
  const auto J = TypeGenreDureeSanction::DS_Jour, W = TypeGenreDureeSanction::DS_Semaine;
  for (const Cas& c : {
           Cas{"3rd to 5th, no length", Avertissement, kLundi3, kLundi3 + 2, 0, W, Lettre, SMS, 3, J},
           Cas{"kind without templates", sansModele, kLundi3, kLundi3 + 2.75, 0, J, 0, 0, 3, J},
           Cas{"length given", Avertissement, kLundi3, kLundi3 + 2, 2, W, Lettre, SMS, 2, W},
           Cas{"no end date", Avertissement, kLundi3, 0, 0, W, Lettre, SMS, 0, W},
           Cas{"no start date", Avertissement, 0, kLundi3, 0, W, Lettre, SMS, 0, W},
       }) {
    const TypeSanction s = Lue(Creer(Modele([&](TypeSanction& x) {
      x.NumeroNatureSanction = c.Nature;
      x.NumeroLettreType = autreLettre;
      x.NumeroSMSType = SMS;
      x.DateDebut = c.Debut;
      x.DateFin = c.Fin;
      x.Duree = c.Duree;
      x.GenreDuree = c.Genre;
    })));
    EXPECT_EQ(s.NumeroLettreType, c.LettreAttendue) << c.Nom;
    EXPECT_EQ(s.NumeroSMSType, c.SMSAttendu) << c.Nom;
    EXPECT_EQ(s.Duree, c.DureeAttendue) << c.Nom;
    EXPECT_EQ(s.GenreDuree, c.GenreAttendu) << c.Nom;
    EXPECT_EQ(s.DateFin, c.Fin) << c.Nom;
    EXPECT_EQ(s.NumeroEleve, Eleve) << c.Nom;
  }
  EXPECT_THAT(Sorties, IsEmpty());
}

TEST_F(ServiceSanction, ABadReferenceInTheRecordIsRefusedBeforeAnythingIsWritten) {
  struct Cas {
    const char* Nom;
    Cardinal Nature, Objet, Eleve;
  };
  for (const Cas& c : {Cas{"no kind", 0, Objet, Eleve}, Cas{"missing kind", Definitive + 5, Objet, Eleve},
                       Cas{"no motive", Avertissement, 0, Eleve}, Cas{"missing student", Avertissement, Objet, 77}}) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(S->Creer(shared::ContratDe<mc::TypeSanction>(Modele([&](TypeSanction& x) {
                                                  x.NumeroNatureSanction = c.Nature;
                                                  x.NumeroObjetDossier = c.Objet;
                                                  x.NumeroEleve = c.Eleve;
                                                })),
                                                n),
                                       u"it raises"),
                 objectdb::EExceptionReferencementInvalide)
        << c.Nom;
    EXPECT_EQ(n, 0u) << c.Nom;
  }
  EXPECT_EQ(C.Base->XiSanction()->NombreArticles(), 0u);
}

// --- dates and lengths

TEST_F(ServiceSanction, ANewStartMovesAnEarlierEndByTheLengthInDays) {
  const auto J = TypeGenreDureeSanction::DS_Jour, W = TypeGenreDureeSanction::DS_Semaine;
  const TDateTime debut = kLundi3 + 20;
  struct Cas {
    const char* Nom;
    TDateTime Fin;
    float Duree;
    TypeGenreDureeSanction Genre;
    TDateTime NouveauDebut, FinAttendue;
  };
  for (const Cas& c : {
           Cas{"2 days, end before the start", kLundi3 + 1, 2, J, debut, debut + 1},
           Cas{"2 weeks, end before the start", kLundi3 + 13, 2, W, debut, debut + 13},
           Cas{"no end", 0, 3, J, debut, debut + 2},
           Cas{"half a day", kLundi3, 0.5f, J, debut, debut},
           Cas{"end after the new start stays", debut + 30, 2, J, debut, debut + 30},
           Cas{"start cleared", kLundi3 + 1, 2, J, 0, 0},
       }) {
    const Cardinal n = Stockee(kLundi3, c.Fin, c.Duree, c.Genre);
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateDebut(n, c.NouveauDebut)));
    EXPECT_EQ(Lue(n).DateDebut, c.NouveauDebut) << c.Nom;
    EXPECT_EQ(Lue(n).DateFin, c.FinAttendue) << c.Nom;
    EXPECT_EQ(Lue(n).Duree, c.Duree) << c.Nom;
    EXPECT_EQ(Lue(n).GenreDuree, c.Genre) << c.Nom;
  }
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDateDebut(Nouvelle() + 50, debut), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceSanction, ANewLengthMovesTheEndAndStopsAtTheYearsLastDay) {
  const auto J = TypeGenreDureeSanction::DS_Jour, W = TypeGenreDureeSanction::DS_Semaine,
             M = TypeGenreDureeSanction::DS_Mois;
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    double Duree;
    TypeGenreDureeSanction Genre;
    TDateTime FinAttendue;
    float DureeAttendue;
    TypeGenreDureeSanction GenreAttendu;
  };
  for (const Cas& c : {
           Cas{"2 weeks from 10 days before the last day", kDerniere - 10, kDerniere - 9, 2, W, kDerniere, 11, J},
           Cas{"1 week inside the year", kLundi3, kLundi3, 1, W, kLundi3 + 6, 1, W},
           Cas{"3 days", kLundi3, kLundi3 + 9, 3, J, kLundi3 + 2, 3, J},
           Cas{"1 day ends on the start", kLundi3, kLundi3 + 9, 1, J, kLundi3, 1, J},
           Cas{"a month", kLundi3, kLundi3, 1, M, kLundi3 + 29, 1, M},
           Cas{"past the end from the last day", kDerniere, kDerniere, 2, J, kDerniere, 1, J},
           Cas{"no end date", kLundi3, 0, 2, W, 0, 2, W},
       }) {
    const Cardinal n = Stockee(c.Debut, c.Fin, 1, J);
    ASSERT_TRUE(
        core::essai::SansErreur(S->ModifierDuree(n, c.Duree, static_cast<mc::TypeGenreDureeSanction>(c.Genre))));
    EXPECT_EQ(Lue(n).DateFin, c.FinAttendue) << c.Nom;
    EXPECT_EQ(Lue(n).Duree, c.DureeAttendue) << c.Nom;
    EXPECT_EQ(Lue(n).GenreDuree, c.GenreAttendu) << c.Nom;
  }
  // The unit alone: 2 days become 2 weeks.
  const Cardinal n = Stockee(kLundi3, kLundi3 + 1, 2, J);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierGenreDuree(n, static_cast<mc::TypeGenreDureeSanction>(W))));
  EXPECT_EQ(Lue(n).DateFin, kLundi3 + 13);
  EXPECT_EQ(Lue(n).GenreDuree, W);
}

// --- permanent exclusion

TEST_F(ServiceSanction, APermanentExclusionInsideTheYearEndsWithItAndTheStudentLeavesOnItsStart) {
  const TDateTime debut = kLundi3 + 4;
  const Cardinal n = Creer(Modele([&](TypeSanction& s) {
    s.NumeroNatureSanction = Definitive;
    s.DateDebut = debut;
  }));
  EXPECT_EQ(Lue(n).DateFin, kDerniere);
  EXPECT_THAT(Sorties, ElementsAre(TSortie{Eleve, debut}));
  // Moved inside the year: again; cleared: the end and the leaving date too.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateDebut(n, kLundi3 + 10)));
  EXPECT_EQ(Lue(n).DateFin, kDerniere);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateDebut(n, 0)));
  EXPECT_EQ(Lue(n).DateFin, 0.0);
  EXPECT_THAT(Sorties, ElementsAre(TSortie{Eleve, debut}, TSortie{Eleve, kLundi3 + 10}, TSortie{Eleve, 0}));
}

TEST_F(ServiceSanction, APermanentExclusionOutsideTheYearOrAnotherKindChangesNothingElse) {
  for (const TDateTime debut : {kPremiere - 5, kDerniere + 1}) {
    const Cardinal n = Creer(Modele([&](TypeSanction& s) {
      s.NumeroNatureSanction = Definitive;
      s.DateDebut = debut;
      s.DateFin = debut + 3;
    }));
    EXPECT_EQ(Lue(n).DateFin, debut + 3) << debut;
  }
  const Cardinal avertissement = Creer(Modele([](TypeSanction& s) { s.DateDebut = kLundi3; }));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateDebut(avertissement, 0)));
  EXPECT_THAT(Sorties, IsEmpty());
  EXPECT_THAT(Faux.Appels("Eleve."), IsEmpty());
}

TEST_F(ServiceSanction, WithoutTheStudentServiceAPermanentExclusionRollsBackWithTheFrameworksRefusal) {
  C.Liste.SetProxy(mc::IServiceEleve::IID, {});
  Cardinal n = 0;
  const TypeSanction s = Modele([](TypeSanction& x) {
    x.NumeroNatureSanction = 0;
    x.DateDebut = kLundi3;
  });
  TypeSanction definitive = s;
  definitive.NumeroNatureSanction = Definitive;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->Creer(shared::ContratDe<mc::TypeSanction>(definitive), n), u"it raises");
              }),
              HasSubstr("Service non recensé"));
  EXPECT_EQ(C.Base->XiSanction()->NombreArticles(), 0u);
  // Its start moved: the same refusal, the row as it was.
  const Cardinal m = Stockee(kLundi3, kLundi3 + 1, 2, TypeGenreDureeSanction::DS_Jour);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNatureSanction(m, Definitive)));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->ModifierDateDebut(m, kLundi3 + 7), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_EQ(Lue(m).DateDebut, kLundi3);
  EXPECT_EQ(Lue(m).DateFin, kLundi3 + 1);
  // Another kind needs no student service.
  EXPECT_NE(Nouvelle(), 0u);
}

// --- files

TEST_F(ServiceSanction, DeletionTakesItsElementsThenTheFilesItAloneFilledUnderItsMotive) {
  const Cardinal n = Nouvelle(), autre = Nouvelle();
  const Cardinal seul = Dossier(Objet), partage = Dossier(Objet), autreMotif = Dossier(MotifDossier(u"Vol"));
  const Cardinal e1 = ElementSanction(seul, n), e2 = ElementSanction(partage, n), e3 = ElementSanction(autreMotif, n);
  const Cardinal punition = Element(partage, sl::TypeGenreElementDossier::GE_Punition, Punition());
  const Cardinal eAutre = ElementSanction(Dossier(Objet), autre);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau(" + Liste({e1, e2, e3}) + ",_)",
                                        "Dossier.SupprimerTableau(" + Liste({seul}) + ",_)"));
  EXPECT_FALSE(Existe(n));
  EXPECT_FALSE(DossierExiste(seul));
  EXPECT_TRUE(DossierExiste(partage));
  EXPECT_TRUE(DossierExiste(autreMotif));  // its motive is another one
  EXPECT_TRUE(ElementExiste(punition));
  EXPECT_TRUE(ElementExiste(eAutre));
  EXPECT_TRUE(Existe(autre));
  // In no file: no file service is called.
  Faux.Journal.clear();
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(Nouvelle())));
  EXPECT_THAT(Faux.Journal, IsEmpty());
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceSanction, AFailingFileDeletionBringsBackTheSanctionAndItsElements) {
  const Cardinal n = Nouvelle();
  const Cardinal seul = Dossier(Objet);
  const Cardinal element = ElementSanction(seul, n);
  Faux.Recenser<mc::IServiceDossier>().Reaction = [&](const std::string&, void* const*) {
    C.Base->XiDossier()->DetruireCS(seul);
    throw std::runtime_error("dossier refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), "dossier refusé");
  EXPECT_TRUE(Existe(n));
  EXPECT_TRUE(DossierExiste(seul));
  EXPECT_TRUE(ElementExiste(element));
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->DepersonnaliserTableau({n}), u"it raises"); }), "dossier refusé");
  EXPECT_EQ(Lue(n).NumeroEleve, Eleve);
  EXPECT_TRUE(ElementExiste(element));
}

TEST_F(ServiceSanction, ANewMotiveIsFollowedByTheFilesHoldingTheSanctionUnderTheOldOne) {
  const Cardinal n = Nouvelle();
  const Cardinal vol = MotifDossier(u"Vol"), retard = MotifDossier(u"Retards");
  const Cardinal meme = Dossier(Objet), autre = Dossier(retard), sansLui = Dossier(Objet);
  ElementSanction(meme, n);
  ElementSanction(autre, n);
  ElementSanction(sansLui, Nouvelle());
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(n, vol)));
  EXPECT_THAT(Faux.Journal, ElementsAre("Dossier.ModifierObjetDeTableau(" + Liste({meme}) + "," +
                                        std::to_string(vol) + ",_)"));
  EXPECT_EQ(Lue(n).NumeroObjetDossier, vol);
  EXPECT_EQ(C.Base->XiDossier()->Get(meme).NumeroObjetDossier, vol);
  EXPECT_EQ(C.Base->XiDossier()->Get(autre).NumeroObjetDossier, retard);
  EXPECT_EQ(C.Base->XiDossier()->Get(sansLui).NumeroObjetDossier, Objet);
  // A missing motive: the files' change is undone with the refusal.
  EXPECT_THROW(core::IgnorerResultat(S->ModifierObjetDossier(n, retard + 40), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Lue(n).NumeroObjetDossier, vol);
  EXPECT_EQ(C.Base->XiDossier()->Get(meme).NumeroObjetDossier, vol);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierObjetDossier(n + 30, vol), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceSanction, AnonymisingAnArrayWithAnUnknownNumberChangesNoneOfThem) {
  const Cardinal a = Nouvelle(), b = Nouvelle();
  const Cardinal dossier = Dossier(Objet);
  const Cardinal element = ElementSanction(dossier, a);
  EXPECT_THROW(core::IgnorerResultat(S->DepersonnaliserTableau({a, b + 9, b}), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lue(a).NumeroEleve, Eleve);
  EXPECT_EQ(Lue(b).NumeroEleve, Eleve);
  EXPECT_TRUE(ElementExiste(element));
  EXPECT_TRUE(DossierExiste(dossier));
  EXPECT_EQ(S->DepersonnaliserTableau({a, b}).Get(), nullptr);
  EXPECT_EQ(Lue(a).NumeroEleve, 0u);
  EXPECT_EQ(Lue(b).NumeroEleve, 0u);
  EXPECT_FALSE(ElementExiste(element));
  EXPECT_FALSE(DossierExiste(dossier));
}

// --- setters

TEST_F(ServiceSanction, TheSettersWriteTheirFieldAndRefuseAMissingTemplateOrSanction) {
  const Cardinal n = Nouvelle();
  const Cardinal personnel = Ligne(C.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"DURAND"; });
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLettreType(n, 0)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSMSType(n, 0)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPersonnel(n, personnel)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDate(n, kLundi3 + 0.5)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateFin(n, kLundi3 + 3)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEtatLettreEnvoyee(n, true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEtatSMSEnvoyeDe(n, true)));
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierDemiJourneeDebut(n, static_cast<mc::TypeDemiJournee>(model::params::TypeDemiJournee::ApresMidi))));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNatureSanction(n, Definitive)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierCommentaire(n, String(300, u'x'))));
  const TypeSanction s = Lue(n);
  EXPECT_EQ(s.NumeroLettreType, 0u);
  EXPECT_EQ(s.NumeroSMSType, 0u);
  EXPECT_EQ(s.NumeroPersonnel, personnel);
  EXPECT_EQ(s.DateDemande, kLundi3 + 0.5);
  EXPECT_EQ(s.DateFin, kLundi3 + 3);
  EXPECT_TRUE(s.LettreEnvoyee && s.SMSEnvoye);
  EXPECT_EQ(s.DemiJourneeDebut, model::params::TypeDemiJournee::ApresMidi);
  EXPECT_EQ(s.NumeroNatureSanction, Definitive);
  EXPECT_EQ(s.Commentaire.VersChaine(), String(255, u'x'));
  EXPECT_THAT(Sorties, IsEmpty());  // a kind change alone is no exclusion rule

  EXPECT_THROW(core::IgnorerResultat(S->ModifierLettreType(n, Lettre + 20), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSMSType(n, SMS + 20), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDateFin(n + 20, 1), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lue(n).NumeroLettreType, 0u);
  // The array goes past a missing sanction when asked to.
  const Cardinal m = Nouvelle();
  const TRef<core::IResultat> r = S->ModifierLettreTypeTableau({n, m + 5, m}, Lettre, OOT::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Lue(n).NumeroLettreType, Lettre);
  EXPECT_EQ(Lue(m).NumeroLettreType, Lettre);
}

// With the real file services in place of the fakes: the same cascades,
// and the other way round, a file deleted with the sanction it alone held.
class SanctionDossiersReels : public ServiceSanction {
 protected:
  SanctionDossiersReels() {
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
    Dossiers = mc::Acceder<mc::IServiceDossier>(C.Liste);
  }
  Cardinal DossierPour(Cardinal ASanction) {
    Cardinal d = 0;
    EXPECT_TRUE(core::essai::SansErreur(Dossiers->CreerPourElementDeGenre(
        static_cast<mc::TypeGenreElementDossier>(sl::TypeGenreElementDossier::GE_Sanction), ASanction, Objet, d)));
    return d;
  }
  TRef<mc::IServiceDossier> Dossiers;
};

TEST_F(SanctionDossiersReels, AFileHoldingOnlyTheSanctionGoesWithItAndOneHoldingAPunishmentStays) {
  const Cardinal n = Nouvelle();
  const Cardinal seul = DossierPour(n), partage = DossierPour(n);
  const Cardinal punition = Element(partage, sl::TypeGenreElementDossier::GE_Punition, Punition());
  ASSERT_EQ(C.Base->XiElementDossier()->NombreArticles(), 3u);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_FALSE(Existe(n));
  EXPECT_FALSE(DossierExiste(seul));
  EXPECT_TRUE(DossierExiste(partage));
  EXPECT_TRUE(ElementExiste(punition));
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 1u);
  // Deleting a file deletes the sanction it alone held, through this service.
  const Cardinal m = Nouvelle();
  const Cardinal dossier = DossierPour(m);
  ASSERT_TRUE(core::essai::SansErreur(Dossiers->Supprimer(dossier)));
  EXPECT_FALSE(Existe(m));
  EXPECT_FALSE(DossierExiste(dossier));
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 1u);
}

class SanctionTableau : public ServiceSanction, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(SanctionTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal a = Nouvelle(), b = Nouvelle();
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent, [&](OOT AOption) { return S->SupprimerTableau({a, absent, b}, AOption); });
  EXPECT_FALSE(Existe(a));
  EXPECT_EQ(Existe(b), GetParam().DernierGarde);
  ASSERT_TRUE(core::essai::SansErreur(S->SupprimerToutes(OOT::OOT_AnnulerSiErreur)));
  EXPECT_EQ(C.Base->XiSanction()->NombreArticles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Options, SanctionTableau, CasOptionsTableau(), NomCasOptionTableau);

// A web server's list loaded from a database server's over the in-process
// loopback: the sanction, its new motive and its staff member travel as
// idents.
TEST(SanctionADistance, TheMotiveAndStaffMemberReachTheServerRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  for (TCoteVlq* cote : {&client, &serveur}) {
    PersisterTablesSanction(*cote);
    cote->Persister(cote->Base->XiEleve(), u"Eleve");
  }
  serveur.Creer<TServiceSanction>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  // The server holds one more motive and staff member, first: its numbers differ.
  Ligne(serveur.Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) { o.Libelle = u"Autre"; });
  Ligne(serveur.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"AUTRE"; });
  struct TNumeros {
    Cardinal Objet = 0, Personnel = 0, Sanction = 0;
  } numeros[2];
  for (int i = 0; i < 2; ++i) {
    model::queries::TBaseXiVlq& base = *(i == 0 ? client : serveur).Base;
    const auto avecIdent = [](Cardinal AIdent) { return [AIdent](auto& r) { r.Ident = AIdent; }; };
    const Cardinal ancien = Ligne(base.XiObjetDossier(), [](sh::TypeObjetDossier& o) {
      o.Ident = 601;
      o.Libelle = u"Violence";
    });
    numeros[i].Objet = Ligne(base.XiObjetDossier(), [](sh::TypeObjetDossier& o) {
      o.Ident = 602;
      o.Libelle = u"Vol";
    });
    numeros[i].Personnel = Ligne(base.XiPersonnel(), avecIdent(603));
    const Cardinal nature = Ligne(base.XiNatureSanction(), avecIdent(604));
    numeros[i].Sanction = Ligne(base.XiSanction(), [&](TypeSanction& s) {
      s.Ident = 605;
      s.NumeroObjetDossier = ancien;
      s.NumeroNatureSanction = nature;
    });
  }
  ASSERT_NE(numeros[0].Objet, numeros[1].Objet);
  auto sanctions = mc::Acceder<mc::IServiceSanction>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceSanction*>(sanctions.Get()), nullptr);  // the remote stub
  EXPECT_FALSE(sanctions->ModifierObjetDossier(numeros[0].Sanction, numeros[0].Objet));
  EXPECT_FALSE(sanctions->ModifierPersonnel(numeros[0].Sanction, numeros[0].Personnel));
  const TypeSanction s = serveur.Base->XiSanction()->Get(numeros[1].Sanction);
  EXPECT_EQ(s.NumeroObjetDossier, numeros[1].Objet);
  EXPECT_EQ(s.NumeroPersonnel, numeros[1].Personnel);
}

// --- with the real student service

class ExclusionDefinitiveEleve : public TEssaiEleves {
 protected:
  ExclusionDefinitiveEleve() {
    PersisterTablesSanction(C);
    C.Creer<TServiceSanction>();
  }
};

TEST_F(ExclusionDefinitiveEleve, TheStudentsLeavingDateIsThePermanentExclusionsStart) {
  const Cardinal eleve = Eleve(u"BERNARD");
  const Cardinal definitive = Nature(*C.Base, u"Exclusion définitive", TypeGenreSanction::GS_ExclusionDefinitive);
  const Cardinal objet = Ligne(C.Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) { o.Libelle = u"Violence"; });
  TypeSanction s;
  C.Base->XiSanction()->InitialiserArticle(s);
  s.NumeroEleve = eleve;
  s.NumeroObjetDossier = objet;
  s.NumeroNatureSanction = definitive;
  s.DateDebut = kRentree + 60;
  Cardinal n = 0;
  EXPECT_FALSE(mc::Acceder<mc::IServiceSanction>(C.Liste)->Creer(shared::ContratDe<mc::TypeSanction>(s), n));
  EXPECT_EQ(C.Base->XiSanction()->Get(n).DateFin, C.Base->ParametresAnnee()->DerniereDate());
  EXPECT_EQ(Get(eleve).DateSortieEtablissement, kRentree + 60);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_sanction_test
