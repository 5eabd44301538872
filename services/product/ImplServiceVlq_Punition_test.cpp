// The punishment service: the templates, session and file a new punishment
// gets, the course exclusion filled in at creation, the change of motive
// moving, deleting or creating files, the session that follows a change of
// length, the subject that follows the new requesters, the removal of the
// student as one transaction, the deletion's cascades, and the rollback of
// every transactional operation whose cascade fails. The session, file and
// element services are fakes that do on the base what the real ones would.
#include "services/product/ImplServiceVlq_Punition.h"

#include <gmock/gmock.h>

#include "business/people/VlqPunition.h"
#include "core/EssaiResultat_test.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SMSType.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_punition_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using O = objectdb::TypeOptionOperationTableau;

template <class T>
T& Arg(void* const* A, int i) {
  return *static_cast<T*>(A[i]);
}

class ServicePunition : public ::testing::Test {
 protected:
  ServicePunition() {
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Base->XiDossier()->SetAutoriserTousReferencementsNuls(true);
    C.Creer<TServicePunition>();
    S = mc::Acceder<mc::IServicePunition>(C.Liste);

    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"DURAND"; });
    Lettre = Ligne(C.Base->XiLettreType(), [](sh::TypeLettreType& l) { l.Libelle = u"Convocation"; });
    SMS = Ligne(C.Base->XiSMSType(), [](sh::TypeSMSType& s) { s.Libelle = u"Retenue"; });
    Personnel = Ligne(C.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"CPE"; });
    Prof = Ligne(C.Base->XiProfesseur(), [](sh::TypeProfesseur& p) { p.Nom = u"MARTIN"; });
    AutreProf = Ligne(C.Base->XiProfesseur(), [](sh::TypeProfesseur& p) { p.Nom = u"PETIT"; });
    Maths = Ligne(C.Base->XiMatiere(), [](sh::TypeMatiere& m) { m.Libelle = u"Maths"; });
    Exclusion = Nature(core::Traduire(u"VlqPunitionExclusionCours"), sl::TypeGenrePunition::GP_ExclusionCours, 0, 0);
    Retenue = Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues, Lettre, SMS);
    Devoir = Nature(u"Devoir", sl::TypeGenrePunition::GP_Devoir, 0, 0);
    Grave = Motif(u"Violence", true);
    AutreGrave = Motif(u"Racket", true);
    Leger = Motif(u"Bavardage", false);

    // The fakes carry out on the base what the real services would.
    Seances = &Faux.Recenser<mc::IServiceProgrammationPunition>();
    Seances->Reaction = [&](const std::string& AOp, void* const* A) {
      if (AOp == "Creer") Arg<Cardinal>(A, 2) = Seance(Arg<Cardinal>(A, 1));
      if (AOp == "SupprimerTableau")
        for (const Cardinal n : Arg<TCardinalDynArray>(A, 1)) C.Base->XiProgrammationPunition()->DetruireCS(n);
      if (AOp == "ModifierDureeExecution") DureeExecution = Arg<double>(A, 2);
    };
    Dossiers = &Faux.Recenser<mc::IServiceDossier>();
    Dossiers->Reaction = [&](const std::string& AOp, void* const* A) {
      if (AOp == "CreerPourElementDeGenre") Arg<Cardinal>(A, 4) = Dossier(Arg<Cardinal>(A, 3), {Arg<Cardinal>(A, 2)});
      if (AOp == "ModifierObjetDeTableau")
        for (const Cardinal d : Arg<TCardinalDynArray>(A, 1)) {
          sl::TypeDossier x = C.Base->XiDossier()->Get(d);
          x.NumeroObjetDossier = Arg<Cardinal>(A, 2);
          C.Base->XiDossier()->ModifierCS(d, x);
        }
      if (AOp == "SupprimerTableau")
        for (const Cardinal d : Arg<TCardinalDynArray>(A, 1)) {
          for (const Cardinal e : C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d))
            C.Base->XiElementDossier()->DetruireCS(e);
          C.Base->XiDossier()->DetruireCS(d);
        }
    };
    Elements = &Faux.Recenser<mc::IServiceElementDossier>();
    Elements->Reaction = [&](const std::string& AOp, void* const* A) {
      if (AOp == "SupprimerTableau")
        for (const Cardinal e : Arg<TCardinalDynArray>(A, 1)) C.Base->XiElementDossier()->DetruireCS(e);
    };
  }

  Cardinal Nature(const String& ALibelle, sl::TypeGenrePunition AGenre, Cardinal ALettre, Cardinal ASMS) {
    return Ligne(C.Base->XiNaturePunition(), [&](sl::TypeNaturePunition& n) {
      n.Libelle = ALibelle;
      n.GenrePunition = AGenre;
      n.NumeroLettreType = ALettre;
      n.NumeroSMSType = ASMS;
    });
  }
  Cardinal Motif(const String& ALibelle, bool AObligatoire) {
    return Ligne(C.Base->XiObjetDossier(), [&](sh::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.DossierObligatoire = AObligatoire;
    });
  }
  Cardinal Seance(Cardinal APunition) {
    sl::TypeProgrammationPunition s;
    C.Base->XiProgrammationPunition()->InitialiserArticle(s);
    s.NumeroPunition = APunition;
    return C.Base->XiProgrammationPunition()->CreerCS(s);
  }
  // A file of that motive holding the punishments given.
  Cardinal Dossier(Cardinal AMotif, std::initializer_list<Cardinal> APunitions) {
    sl::TypeDossier d;
    C.Base->XiDossier()->InitialiserArticle(d);
    d.NumeroEleve = Eleve;
    d.NumeroObjetDossier = AMotif;
    const Cardinal n = C.Base->XiDossier()->CreerCS(d);
    for (const Cardinal p : APunitions) Element(n, p);
    return n;
  }
  Cardinal Element(Cardinal ADossier, Cardinal APunition) {
    sl::TypeElementDossier e;
    C.Base->XiElementDossier()->InitialiserArticle(e);
    e.NumeroDossier = ADossier;
    e.GenreElement = sl::TypeGenreElementDossier::GE_Punition;
    e.NumeroElement = APunition;
    return C.Base->XiElementDossier()->CreerCS(e);
  }
  // A punishment written straight into the base, without session or file.
  Cardinal Punition(Cardinal ANature, Cardinal AMotif = 0, bool AMultiple = false) {
    return Ligne(C.Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroEleve = Eleve;
      p.NumeroNaturePunition = ANature;
      p.NumeroObjetDossier = AMotif;
      p.RetenueMultiple = AMultiple;
    });
  }
  // A punishment made by the service.
  Cardinal Creee(const sl::TypePunition& APunition, bool AffecterDureeSelonCours = false) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        S->CreerSurModele(shared::ContratDe<mc::TypePunition>(APunition), AffecterDureeSelonCours, n)));
    return n;
  }
  sl::TypePunition Modele(Cardinal ANature, Cardinal AMotif = 0) {
    sl::TypePunition p;
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = ANature;
    p.NumeroObjetDossier = AMotif;
    return p;
  }
  sl::TypePunition Lu(Cardinal ANumero) { return C.Base->XiPunition()->Get(ANumero); }
  TCardinalDynArray SeancesDe(Cardinal APunition) {
    return C.Base->XiProgrammationPunition()->NumerosArticlesDePunitionNumero(APunition);
  }
  TCardinalDynArray ElementsDe(Cardinal APunition) {
    return C.Base->XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(APunition,
                                                                            sl::TypeGenreElementDossier::GE_Punition);
  }
  // What the base holds, to compare before and after a failed operation.
  std::vector<Cardinal> Comptes() {
    return {C.Base->XiPunition()->NombreArticles(), C.Base->XiProgrammationPunition()->NombreArticles(),
            C.Base->XiDossier()->NombreArticles(), C.Base->XiElementDossier()->NombreArticles()};
  }
  static std::string N(Cardinal ANumero) { return std::to_string(ANumero); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  shared::essai::TFauxService* Seances = nullptr;
  shared::essai::TFauxService* Dossiers = nullptr;
  shared::essai::TFauxService* Elements = nullptr;
  TRef<mc::IServicePunition> S;
  Cardinal Eleve = 0, Lettre = 0, SMS = 0, Personnel = 0, Prof = 0, AutreProf = 0, Maths = 0;
  Cardinal Exclusion = 0, Retenue = 0, Devoir = 0, Grave = 0, AutreGrave = 0, Leger = 0;
  double DureeExecution = -1;
};

// --- creation

TEST_F(ServicePunition, CreationTakesItsKindsTemplatesAndMakesExactlyOneSession) {
  struct Cas {
    const char* Nom;
    Cardinal Nature;
    bool Multiple;
    Cardinal Lettre, SMS;  // expected
  };
  for (const Cas& c : {Cas{"retenue", Retenue, false, Lettre, SMS}, Cas{"retenue multiple", Retenue, true, Lettre, SMS},
                       Cas{"devoir sans modele", Devoir, false, 0, 0}}) {
    Faux.Journal.clear();
    sl::TypePunition p = Modele(c.Nature);
    p.RetenueMultiple = c.Multiple;
    // The caller's templates never stay.
    p.NumeroLettreType = c.Nature == Devoir ? Lettre : 0;
    p.NumeroSMSType = c.Nature == Devoir ? SMS : 0;
    const Cardinal n = Creee(p);
    ASSERT_NE(n, 0u) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroLettreType, c.Lettre) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroSMSType, c.SMS) << c.Nom;
    EXPECT_EQ(Lu(n).RetenueMultiple, c.Multiple) << c.Nom;
    EXPECT_EQ(SeancesDe(n).size(), 1u) << c.Nom;
    EXPECT_THAT(Faux.Journal, ElementsAre("ProgrammationPunition.Creer(" + N(n) + ",_)")) << c.Nom;
  }
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0u);
}

TEST_F(ServicePunition, APunishmentWhoseMotiveRequiresAFileIsCreatedInOne) {
  const Cardinal leger = Creee(Modele(Retenue, Leger));
  EXPECT_THAT(ElementsDe(leger), IsEmpty());
  const Cardinal grave = Creee(Modele(Retenue, Grave));
  const TCardinalDynArray elements = ElementsDe(grave);
  ASSERT_EQ(elements.size(), 1u);
  const Cardinal dossier = C.Base->XiElementDossier()->Get(elements[0]).NumeroDossier;
  EXPECT_EQ(C.Base->XiDossier()->Get(dossier).NumeroObjetDossier, Grave);
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 1u);
  // The file first, then the session.
  ASSERT_EQ(Faux.Journal.size(), 3u);
  EXPECT_THAT(Faux.Journal[1], HasSubstr("Dossier.CreerPourElementDeGenre("));
  EXPECT_EQ(Faux.Journal[2], "ProgrammationPunition.Creer(" + N(grave) + ",_)");
}

TEST_F(ServicePunition, ACourseExclusionWithNoLessonAtItsPlaceGetsNoSubjectNoRequesterAndOnePlace) {
  // A lesson of no class of the student: the lesson table is not empty.
  Ligne(C.Base->XiCours(), [&](model::assessment::TypeCours& c) {
    c.NumeroMatiere = Maths;
    c.Place = 1;
    c.Duree = 2;
  });
  sl::TypePunition p = Modele(Exclusion);
  p.NumeroMatiere = Maths;
  p.NumeroProfesseurDemandeur = Prof;
  p.NumeroPersonnelDemandeur = Personnel;
  p.DureePunition = 4;
  p.PlaceExclusion = 1;
  const sl::TypePunition tel = Lu(Creee(p, false));
  EXPECT_EQ(tel.NumeroMatiere, Maths);
  EXPECT_EQ(tel.NumeroProfesseurDemandeur, Prof);
  EXPECT_EQ(tel.NumeroPersonnelDemandeur, Personnel);
  EXPECT_EQ(tel.DureePunition, 4u);
  const sl::TypePunition complete = Lu(Creee(p, true));
  EXPECT_EQ(complete.NumeroMatiere, 0u);
  EXPECT_EQ(complete.NumeroProfesseurDemandeur, 0u);
  EXPECT_EQ(complete.NumeroPersonnelDemandeur, 0u);
  EXPECT_EQ(complete.DureePunition, 1u);
}

TEST_F(ServicePunition, ABadReferenceInTheRecordCreatesNothing) {
  sl::TypePunition p = Modele(Retenue);
  p.NumeroProfesseurDemandeur = Prof + 50;
  EXPECT_THROW(Creee(p), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Comptes(), (std::vector<Cardinal>{0, 0, 0, 0}));
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

// --- change of motive

TEST_F(ServicePunition, NoMotiveAnyMoreDeletesTheFileItSatAloneInAndLeavesSharedOnes) {
  const Cardinal n = Punition(Retenue, Grave), autre = Punition(Retenue);
  const Cardinal seul = Dossier(Grave, {n});
  const Cardinal partage = Dossier(Grave, {n, autre});
  const Cardinal elementPartage = ElementsDe(n)[1];
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(n, 0)));
  EXPECT_EQ(Lu(n).NumeroObjetDossier, 0u);
  EXPECT_THAT(Faux.Journal, ElementsAre("Dossier.SupprimerTableau([" + N(seul) + "],_)",
                                        "ElementDossier.SupprimerTableau([" + N(elementPartage) + "],_)"));
  EXPECT_FALSE(C.Base->XiDossier()->Existe(seul));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(partage));
  EXPECT_THAT(ElementsDe(n), IsEmpty());
  EXPECT_EQ(ElementsDe(autre).size(), 1u);
}

TEST_F(ServicePunition, AMotiveRequiringAFileCreatesOneOrMovesTheFilesOfTheFormerMotive) {
  const Cardinal libre = Punition(Retenue, Leger);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(libre, Grave)));
  ASSERT_EQ(ElementsDe(libre).size(), 1u);
  const Cardinal cree = C.Base->XiElementDossier()->Get(ElementsDe(libre)[0]).NumeroDossier;
  EXPECT_EQ(C.Base->XiDossier()->Get(cree).NumeroObjetDossier, Grave);

  // Already filed: its files of the former motive follow, the others stay.
  const Cardinal autreMotif = Dossier(Leger, {libre});
  Faux.Journal.clear();
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(libre, AutreGrave)));
  EXPECT_THAT(Faux.Journal, ElementsAre("Dossier.ModifierObjetDeTableau([" + N(cree) + "]," + N(AutreGrave) + ",_)"));
  EXPECT_EQ(C.Base->XiDossier()->Get(cree).NumeroObjetDossier, AutreGrave);
  EXPECT_EQ(C.Base->XiDossier()->Get(autreMotif).NumeroObjetDossier, Leger);
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 2u);
}

TEST_F(ServicePunition, AMissingMotiveIsRefusedAndChangesNothing) {
  const Cardinal n = Punition(Retenue, Leger);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierObjetDossier(n, Grave + 40), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(n).NumeroObjetDossier, Leger);
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

// --- length

TEST_F(ServicePunition, TheOnlySessionOfASingleDetentionLastsAsLongAsTheNewLength) {
  struct Cas {
    const char* Nom;
    Cardinal Nature;
    bool Multiple;
    int Seances;
    bool Suivie;
  };
  for (const Cas& c : {Cas{"une seance", Retenue, false, 1, true}, Cas{"deux seances", Retenue, false, 2, false},
                       Cas{"multiple", Retenue, true, 1, false}, Cas{"sans seance", Retenue, false, 0, false},
                       Cas{"devoir", Devoir, false, 1, false}}) {
    const Cardinal n = Punition(c.Nature, 0, c.Multiple);
    for (int i = 0; i < c.Seances; ++i) Seance(n);
    DureeExecution = -1;
    Faux.Journal.clear();
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierDuree(n, 90)));
    EXPECT_EQ(Lu(n).DureePunition, 90u) << c.Nom;
    if (c.Suivie) {
      EXPECT_THAT(Faux.Journal, ElementsAre("ProgrammationPunition.ModifierDureeExecution(" + N(SeancesDe(n)[0]) +
                                            ",_)"))
          << c.Nom;
      EXPECT_DOUBLE_EQ(DureeExecution, 90.0 / 1440.0) << c.Nom;
    } else {
      EXPECT_THAT(Faux.Journal, IsEmpty()) << c.Nom;
    }
  }
}

// --- requesters

class PunitionsAvecCours : public ServicePunition {
 protected:
  PunitionsAvecCours() {
    C.Base->ParametresLibelleHeure()->Initialiser();
    auto& grille = *C.Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(platform::EncoderDate(2026, 9, 1),
                                                         platform::EncoderDate(2027, 7, 4), true);
    Ppj = grille.PlacesParJour();
    const Cardinal classe = Ligne(C.Base->XiClasse(), [](model::assessment::TypeClasse& c) { c.Nom = u"6A"; });
    Ligne(C.Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = classe;
      r.NumeroEleve = Eleve;
      r.DateDebut = platform::EncoderDate(2026, 9, 1);
      r.DateFin = platform::EncoderDate(2027, 7, 4);
    });
    // Maths on the first weekday of week 3, places 1 to 3, taught by Prof.
    const Cardinal cours = Ligne(C.Base->XiCours(), [&](model::assessment::TypeCours& c) {
      c.NumeroMatiere = Maths;
      c.NumeroClasse = classe;
      c.Place = 1;
      c.Duree = 3;
      c.DomaineCours.Inclure(3);
    });
    Ligne(C.Base->XiRelationCoursRessource(), [&](model::assessment::TypeRelationCoursRessource& r) {
      r.NumeroCours = cours;
      r.NumeroProfesseur = Prof;
    });
  }
  Cardinal PlaceDuCours() const { return 7 * 2 * Ppj + 2; }
  Cardinal Ppj = 0;
};

TEST_F(PunitionsAvecCours, TheSubjectFollowsTheNewRequestingTeacher) {
  {
    TBaseCouranteDuService courante(C.Base.get());
    ASSERT_EQ(business::people::CoursDeLEleveALaPlaceAnnuelle(Eleve, PlaceDuCours()).NumeroMatiere, Maths);
  }
  // Asked by a staff member: no subject stored.
  const Cardinal n = Ligne(C.Base->XiPunition(), [&](sl::TypePunition& p) {
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = Exclusion;
    p.NumeroPersonnelDemandeur = Personnel;
    p.PlaceExclusion = PlaceDuCours();
  });
  struct Cas {
    const char* Nom;
    Cardinal Personnel, Professeur, Matiere;
  };
  for (const Cas& c : {Cas{"le professeur du cours", 0, Prof, Maths}, Cas{"un autre professeur", 0, AutreProf, 0},
                       Cas{"retour au professeur", Personnel, Prof, Maths},
                       Cas{"sans professeur: la matiere reste", Personnel, 0, Maths}}) {
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierDemandeurs(n, c.Personnel, c.Professeur)));
    EXPECT_EQ(Lu(n).NumeroPersonnelDemandeur, c.Personnel) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroProfesseurDemandeur, c.Professeur) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroMatiere, c.Matiere) << c.Nom;
  }
}

TEST_F(ServicePunition, ABadStaffNumberFailsEvenWithAGoodTeacherAndChangesNothing) {
  const Cardinal n = Punition(Retenue);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDemandeurs(n, Personnel + 30, Prof), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDemandeurs(n, Personnel, Prof + 30), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDemandeurs(n + 9, Personnel, Prof), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(n).NumeroPersonnelDemandeur, 0u);
  EXPECT_EQ(Lu(n).NumeroProfesseurDemandeur, 0u);
}

// --- removal of the student and deletion

TEST_F(ServicePunition, RemovingTheStudentTakesThePunishmentsOutOfTheirFiles) {
  const Cardinal a = Punition(Retenue, Grave), b = Punition(Retenue, Leger), autre = Punition(Retenue);
  const Cardinal seulA = Dossier(Grave, {a});
  const Cardinal autreMotif = Dossier(Leger, {a});  // not its own motive: the file stays, emptied
  const Cardinal partage = Dossier(Leger, {b, autre});
  EXPECT_EQ(S->DepersonnaliserTableau({a, b}, O::OOT_ContinuerSiErreur).Get(), nullptr);
  for (const Cardinal n : {a, b}) {
    EXPECT_EQ(Lu(n).NumeroEleve, 0u) << n;
    EXPECT_THAT(ElementsDe(n), IsEmpty()) << n;
  }
  EXPECT_EQ(Lu(autre).NumeroEleve, Eleve);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(seulA));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(autreMotif));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(partage));
}

TEST_F(ServicePunition, RemovingTheStudentWithOneUnknownNumberChangesNoPunishment) {
  const Cardinal a = Punition(Retenue, Grave), b = Punition(Retenue);
  Dossier(Grave, {a});
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_THROW(core::IgnorerResultat(S->DepersonnaliserTableau({a, b + 20, b}, O::OOT_ContinuerSiErreur), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(a).NumeroEleve, Eleve);
  EXPECT_EQ(Lu(b).NumeroEleve, Eleve);
  EXPECT_EQ(ElementsDe(a).size(), 1u);
  EXPECT_EQ(Comptes(), avant);
}

TEST_F(ServicePunition, DeletionTakesTheSessionsThenTheElementsThenTheFilesItAloneMade) {
  const Cardinal n = Creee(Modele(Retenue, Grave)), autre = Punition(Retenue);
  const Cardinal seance2 = Seance(n);
  const TCardinalDynArray seances = SeancesDe(n);
  const Cardinal dossier = C.Base->XiElementDossier()->Get(ElementsDe(n)[0]).NumeroDossier;
  const Cardinal partage = Dossier(Grave, {n, autre});
  const TCardinalDynArray elements = ElementsDe(n);
  ASSERT_EQ(seances.size(), 2u);
  ASSERT_EQ(seances[1], seance2);
  Faux.Journal.clear();
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_THAT(Faux.Journal,
              ElementsAre("ProgrammationPunition.SupprimerTableau([" + N(seances[0]) + "," + N(seance2) + "],_)",
                          "ElementDossier.SupprimerTableau([" + N(elements[0]) + "," + N(elements[1]) + "],_)",
                          "Dossier.SupprimerTableau([" + N(dossier) + "],_)"));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(n));
  EXPECT_THAT(SeancesDe(n), IsEmpty());
  EXPECT_FALSE(C.Base->XiDossier()->Existe(dossier));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(partage));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServicePunition, DeletingEveryPunishmentGoesThroughEachDeletion) {
  const Cardinal a = Creee(Modele(Retenue)), b = Creee(Modele(Devoir, Grave));
  EXPECT_EQ(S->SupprimerToutes(O::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiPunition()->Existe(a));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(b));
  EXPECT_EQ(Comptes(), (std::vector<Cardinal>{0, 0, 0, 0}));
}

// --- array setters

TEST_F(ServicePunition, AnArraySetterGoesOnPastAMissingPunishmentWhenAskedTo) {
  const Cardinal a = Punition(Retenue), b = Punition(Devoir);
  const TRef<core::IResultat> r = S->ModifierEtatLettreEnvoyeeDuTableau({a, b + 10, b}, true, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Lu(a).LettreEnvoyee);
  EXPECT_TRUE(Lu(b).LettreEnvoyee);
  EXPECT_ANY_THROW(
      core::IgnorerResultat(S->ModifierSMSTypeTableau({a, b + 10, b}, SMS, O::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_EQ(Lu(a).NumeroSMSType, SMS);
  EXPECT_EQ(Lu(b).NumeroSMSType, 0u);
}

// --- rollback

TEST_F(ServicePunition, EveryTransactionalOperationThatFailsLeavesTheBaseAsItWasAndRaisesTheSameException) {
  struct Cas {
    const char* Nom;
    shared::essai::TFauxService* Faux;
    std::string Operation;  // of the fake, which does its work then raises
    std::function<void(Cardinal)> Appel;
  };
  const Cas cas[] = {
      {"creation, session", Seances, "Creer", [&](Cardinal) { Creee(Modele(Retenue, Grave)); }},
      {"creation, dossier", Dossiers, "CreerPourElementDeGenre", [&](Cardinal) { Creee(Modele(Retenue, Grave)); }},
      {"motif", Dossiers, "SupprimerTableau",
       [&](Cardinal n) { core::IgnorerResultat(S->ModifierObjetDossier(n, Leger), u"it raises"); }},
      {"duree", Seances, "ModifierDureeExecution",
       [&](Cardinal n) { core::IgnorerResultat(S->ModifierDuree(n, 45), u"it raises"); }},
      {"depersonnalisation", Dossiers, "SupprimerTableau",
       [&](Cardinal n) { core::IgnorerResultat(S->DepersonnaliserTableau({n}, {}), u"it raises"); }},
      {"suppression", Elements, "SupprimerTableau",
       [&](Cardinal n) { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }},
  };
  for (const Cas& c : cas) {
    const Cardinal n = Creee(Modele(Retenue, Grave));
    const sl::TypePunition avant = Lu(n);
    const std::vector<Cardinal> comptes = Comptes();
    const auto reaction = c.Faux->Reaction;
    c.Faux->Reaction = [&, reaction](const std::string& AOp, void* const* A) {
      reaction(AOp, A);
      if (AOp == c.Operation) throw std::runtime_error("refus " + AOp);
    };
    EXPECT_EQ(Message([&] { c.Appel(n); }), "refus " + c.Operation) << c.Nom;
    c.Faux->Reaction = reaction;
    EXPECT_EQ(Comptes(), comptes) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroObjetDossier, avant.NumeroObjetDossier) << c.Nom;
    EXPECT_EQ(Lu(n).DureePunition, avant.DureePunition) << c.Nom;
    EXPECT_EQ(Lu(n).NumeroEleve, avant.NumeroEleve) << c.Nom;
    EXPECT_EQ(SeancesDe(n).size(), 1u) << c.Nom;
    EXPECT_EQ(ElementsDe(n).size(), 1u) << c.Nom;
  }
}

TEST_F(ServicePunition, WithoutTheSessionServiceNothingIsCreated) {
  C.Liste.SetProxy(mc::IServiceProgrammationPunition::IID, {});
  Cardinal n = 0;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(
                    S->CreerSurModele(shared::ContratDe<mc::TypePunition>(Modele(Retenue, Grave)), false, n),
                    u"it raises");
              }),
              HasSubstr("Service non recensé"));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Comptes(), (std::vector<Cardinal>{0, 0, 0, 0}));
}

// --- with the real session, file and element services

class PunitionServicesReels : public ::testing::Test {
 protected:
  PunitionServicesReels() {
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
    C.Persister(C.Base->XiReportPunition(), u"ReportPunition");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Creer<TServiceProgrammationPunition>();
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
    C.Creer<TServicePunition>();
    S = mc::Acceder<mc::IServicePunition>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"DURAND"; });
    Retenue = Ligne(C.Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = u"Retenue";
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    Grave = Ligne(C.Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) {
      o.Libelle = u"Violence";
      o.DossierObligatoire = true;
    });
  }
  Cardinal Creee(Cardinal AMotif) {
    sl::TypePunition p;
    p.NumeroEleve = Eleve;
    p.NumeroNaturePunition = Retenue;
    p.NumeroObjetDossier = AMotif;
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypePunition>(p), false, n)));
    return n;
  }
  TCardinalDynArray ElementsDe(Cardinal APunition) {
    return C.Base->XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(APunition,
                                                                            sl::TypeGenreElementDossier::GE_Punition);
  }

  TCoteVlq C;
  TRef<mc::IServicePunition> S;
  Cardinal Eleve = 0, Retenue = 0, Grave = 0;
};

TEST_F(PunitionServicesReels, AFiledDetentionGetsItsSessionAndFileFollowsItsLengthAndLeavesWithThem) {
  const Cardinal n = Creee(Grave);
  const TCardinalDynArray seances = C.Base->XiProgrammationPunition()->NumerosArticlesDePunitionNumero(n);
  ASSERT_EQ(seances.size(), 1u);
  const TCardinalDynArray elements = ElementsDe(n);
  ASSERT_EQ(elements.size(), 1u);
  const Cardinal dossier = C.Base->XiElementDossier()->Get(elements[0]).NumeroDossier;
  EXPECT_EQ(C.Base->XiDossier()->Get(dossier).NumeroObjetDossier, Grave);
  EXPECT_EQ(C.Base->XiDossier()->Get(dossier).NumeroEleve, Eleve);

  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDuree(n, 120)));
  EXPECT_DOUBLE_EQ(C.Base->XiProgrammationPunition()->Get(seances[0]).DureeExecution.VersReel(), 120.0 / 1440.0);

  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_EQ(C.Base->XiPunition()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiProgrammationPunition()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0u);
}

TEST_F(PunitionServicesReels, DroppingTheMotiveDeletesTheFileAndKeepsThePunishment) {
  const Cardinal n = Creee(Grave);
  ASSERT_EQ(C.Base->XiDossier()->NombreArticles(), 1u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(n, 0)));
  EXPECT_TRUE(C.Base->XiPunition()->Existe(n));
  EXPECT_EQ(C.Base->XiPunition()->Get(n).NumeroObjetDossier, 0u);
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0u);
  EXPECT_THAT(ElementsDe(n), IsEmpty());
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierObjetDossier(n, Grave)));
  EXPECT_EQ(ElementsDe(n).size(), 1u);
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 1u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_punition_test
