// The disciplinary files' and their elements' services: a file made for a
// punishment or a sanction with its element in one transaction, the
// refusals that leave nothing, the deletion that takes the events no other
// file holds (through fakes of their services), the rollbacks, and the web
// publication of a file and of its elements.
#include "services/product/ImplServiceVlq_Dossier.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_dossier_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using objectdb::TypeOptionOperationTableau;
using sl::TypeGenreElementDossier;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr core::TDateTime kDemande = 45930.5;
constexpr auto kAnnuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto kContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

mc::TypeGenreElementDossier Genre(TypeGenreElementDossier AGenre) {
  return static_cast<mc::TypeGenreElementDossier>(AGenre);
}

// A base with the tables the two services' proxies name, and both services.
struct TCoteDossiers {
  // AServices false: a web server's side, whose list the peer fills.
  explicit TCoteDossiers(bool AServices = true) {
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    if (!AServices) return;
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
  }
  TCoteVlq C;
};

class ServiceDossier : public ::testing::Test {
 protected:
  ServiceDossier() {
    S = mc::Acceder<mc::IServiceDossier>(C.Liste);
    E = mc::Acceder<mc::IServiceElementDossier>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Obligatoire = Objet(u"Violence", true, sh::TypeGenreCategorieDossier::CD_Comportement);
    Libre = Objet(u"Bavardages", false, sh::TypeGenreCategorieDossier::CD_Comportement);
    Sante = Objet(u"Malaise", false, sh::TypeGenreCategorieDossier::CD_Sante);
    NaturePunition = Ligne(C.Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = u"Retenue";
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    NatureSanction =
        Ligne(C.Base->XiNatureSanction(), [](sl::TypeNatureSanction& n) { n.Libelle = u"Avertissement"; });
  }
  Cardinal Objet(const String& ALibelle, bool AObligatoire, sh::TypeGenreCategorieDossier ACategorie) {
    return Ligne(C.Base->XiObjetDossier(), [&](sh::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.DossierObligatoire = AObligatoire;
      o.GenreCategorieDossier = ACategorie;
    });
  }
  Cardinal Punition(Cardinal AObjet) {
    return Ligne(C.Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroEleve = Eleve;
      p.NumeroNaturePunition = NaturePunition;
      p.NumeroObjetDossier = AObjet;
      p.DateDemande = kDemande;
    });
  }
  Cardinal Sanction(Cardinal AObjet) {
    return Ligne(C.Base->XiSanction(), [&](sl::TypeSanction& s) {
      s.NumeroEleve = Eleve;
      s.NumeroNatureSanction = NatureSanction;
      s.NumeroObjetDossier = AObjet;
      s.DateDemande = kDemande + 2;
    });
  }
  Cardinal Communication() {
    return Ligne(C.Base->XiCommunication(), [&](sl::TypeCommunication& c) {
      c.NumeroEleve = Eleve;
      c.Date = kDemande;
    });
  }
  Cardinal Dossier(Cardinal AObjet, bool APublie = false) {
    return Ligne(C.Base->XiDossier(), [&](sl::TypeDossier& d) {
      d.NumeroEleve = Eleve;
      d.NumeroObjetDossier = AObjet;
      d.PublicationWeb = APublie;
    });
  }
  Cardinal Element(Cardinal ADossier, TypeGenreElementDossier AGenre, Cardinal AEvenement) {
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = AEvenement;
    });
  }
  TCardinalDynArray ElementsDe(Cardinal ADossier) {
    return C.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(ADossier);
  }
  // The fake of I deletes the rows of ATable it is given; the row ARefus
  // (when given) refuses once the others before it have gone.
  template <class I, class X>
  void FauxQuiDetruit(X* ATable, Cardinal ARefus = 0) {
    Faux.Recenser<I>().Reaction = [ATable, ARefus](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
        if (n == ARefus) throw std::runtime_error("refusé par le service");
        ATable->DetruireCS(n);
      }
    };
  }
  void FauxEvenements(Cardinal ARefusSanction = 0) {
    FauxQuiDetruit<mc::IServicePunition>(C.Base->XiPunition());
    FauxQuiDetruit<mc::IServiceSanction>(C.Base->XiSanction(), ARefusSanction);
    FauxQuiDetruit<mc::IServiceCommunication>(C.Base->XiCommunication());
  }
  static std::string Appel(const char* AService, Cardinal ANumero) {
    return std::string(AService) + ".SupprimerTableau([" + std::to_string(ANumero) + "],_)";
  }

  TCoteDossiers Cote;
  TCoteVlq& C = Cote.C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceDossier> S;
  TRef<mc::IServiceElementDossier> E;
  Cardinal Eleve = 0, Obligatoire = 0, Libre = 0, Sante = 0, NaturePunition = 0, NatureSanction = 0;
};

TEST_F(ServiceDossier, APunishmentsFileTakesThePunishmentsOwnReasonAndHoldsItAsItsOneElement) {
  const Cardinal p = Punition(Obligatoire);
  Cardinal n = 0;
  ASSERT_EQ(S->CreerPourElementDeGenre(Genre(TypeGenreElementDossier::GE_Punition), p, Libre, n).Get(), nullptr);
  ASSERT_NE(n, 0u);
  const sl::TypeDossier d = C.Base->XiDossier()->Get(n);
  EXPECT_EQ(d.NumeroObjetDossier, Obligatoire) << "the argument is only checked";
  EXPECT_EQ(d.GenreCategorieDossier, sh::TypeGenreCategorieDossier::CD_Comportement);
  EXPECT_EQ(d.NumeroEleve, Eleve);
  EXPECT_EQ(d.DateDossier, kDemande);
  EXPECT_TRUE(d.Deploye);
  EXPECT_FALSE(d.PublicationWeb);
  const TCardinalDynArray elements = ElementsDe(n);
  ASSERT_EQ(elements.size(), 1u);
  const sl::TypeElementDossier e = C.Base->XiElementDossier()->Get(elements[0]);
  EXPECT_EQ(e.GenreElement, TypeGenreElementDossier::GE_Punition);
  EXPECT_EQ(e.NumeroElement, p);
  EXPECT_FALSE(e.PublicationWeb);
}

TEST_F(ServiceDossier, ASanctionsFileTakesTheGivenReasonWithItsCategory) {
  const Cardinal s = Sanction(Libre);
  Cardinal n = 0;
  ASSERT_EQ(S->CreerPourElementDeGenre(Genre(TypeGenreElementDossier::GE_Sanction), s, Sante, n).Get(), nullptr);
  const sl::TypeDossier d = C.Base->XiDossier()->Get(n);
  EXPECT_EQ(d.NumeroObjetDossier, Sante);
  EXPECT_EQ(d.GenreCategorieDossier, sh::TypeGenreCategorieDossier::CD_Sante);
  EXPECT_EQ(d.NumeroEleve, Eleve);
  EXPECT_EQ(d.DateDossier, kDemande + 2);
  EXPECT_TRUE(d.Deploye);
  ASSERT_EQ(ElementsDe(n).size(), 1u);
  EXPECT_EQ(C.Base->XiElementDossier()->Get(ElementsDe(n)[0]).NumeroElement, s);
}

TEST_F(ServiceDossier, ACreationRefusedAnywhereLeavesNoFileAndNoElement) {
  const Cardinal p = Punition(Obligatoire), s = Sanction(Libre);
  struct TCas {
    const char* Nom;
    TypeGenreElementDossier Genre;
    Cardinal Element, Objet;
    const char* Message;
  };
  const TCas cas[] = {
      {"no reason", TypeGenreElementDossier::GE_Punition, p, 0, "ObjetDossier"},
      {"a missing reason", TypeGenreElementDossier::GE_Punition, p, 999, "ObjetDossier"},
      {"no punishment", TypeGenreElementDossier::GE_Punition, 0, Obligatoire, "Punition"},
      {"a missing punishment", TypeGenreElementDossier::GE_Punition, 999, Obligatoire, "Punition"},
      {"a missing sanction", TypeGenreElementDossier::GE_Sanction, 999, Obligatoire, "Sanction"},
      // An absence's file keeps the table's blank record, which names no
      // student: the table refuses it.
      {"another kind", TypeGenreElementDossier::GE_Absence, s, Obligatoire, "Eleve"},
  };
  for (const TCas& c : cas) {
    Cardinal n = 77;
    EXPECT_THAT(Message([&] {
                  core::IgnorerResultat(S->CreerPourElementDeGenre(Genre(c.Genre), c.Element, c.Objet, n),
                                        u"it raises");
                }),
                HasSubstr(c.Message))
        << c.Nom;
    EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0) << c.Nom;
    EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0) << c.Nom;
  }
}

TEST_F(ServiceDossier, AFailingElementCreationRollsTheFileAndTheElementBackAndRaisesTheSameError) {
  const Cardinal p = Punition(Obligatoire);
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) {
    sl::TypeElementDossier e = *static_cast<const sl::TypeElementDossier*>(A[1]);
    C.Base->XiElementDossier()->CreerCS(e);
    throw std::runtime_error("élément refusé");
  };
  Cardinal n = 0;
  EXPECT_EQ(Message([&] {
              core::IgnorerResultat(
                  S->CreerPourElementDeGenre(Genre(TypeGenreElementDossier::GE_Punition), p, Libre, n), u"it raises");
            }),
            "élément refusé");
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0);
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0);
  EXPECT_TRUE(C.Base->XiPunition()->Existe(p));
}

TEST_F(ServiceDossier, DeletingAFileTakesItsElementsThenTheEventsItAloneHolds) {
  FauxEvenements();
  const Cardinal p = Punition(Obligatoire), s = Sanction(Obligatoire), c = Communication();
  const Cardinal d = Dossier(Obligatoire);
  for (const auto& [genre, n] : {std::pair{TypeGenreElementDossier::GE_Punition, p},
                                 {TypeGenreElementDossier::GE_Sanction, s},
                                 {TypeGenreElementDossier::GE_Communication, c}})
    Element(d, genre, n);
  const TCardinalDynArray elements = ElementsDe(d);
  ASSERT_EQ(S->Supprimer(d).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0);
  EXPECT_THAT(Faux.Journal, ElementsAre(Appel("Punition", p), Appel("Sanction", s), Appel("Communication", c)));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(p));
  EXPECT_FALSE(C.Base->XiSanction()->Existe(s));
  EXPECT_FALSE(C.Base->XiCommunication()->Existe(c));
}

TEST_F(ServiceDossier, APunishmentHeldByASecondFileOrWhoseReasonNeedsNoFileStaysUntilItsLastRequiredFile) {
  FauxEvenements();
  const Cardinal partagee = Punition(Obligatoire), libre = Punition(Libre);
  const Cardinal d = Dossier(Obligatoire), autre = Dossier(Obligatoire);
  Element(d, TypeGenreElementDossier::GE_Punition, partagee);
  Element(d, TypeGenreElementDossier::GE_Punition, libre);
  const Cardinal ailleurs = Element(autre, TypeGenreElementDossier::GE_Punition, partagee);
  ASSERT_EQ(S->Supprimer(d).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Existe(d));
  EXPECT_THAT(Faux.Journal, IsEmpty());
  EXPECT_TRUE(C.Base->XiPunition()->Existe(partagee));
  EXPECT_TRUE(C.Base->XiPunition()->Existe(libre));
  EXPECT_THAT(ElementsDe(autre), ElementsAre(ailleurs));

  // Now the shared punishment's last file: its reason requires one, so it goes.
  ASSERT_EQ(S->Supprimer(autre).Get(), nullptr);
  EXPECT_THAT(Faux.Journal, ElementsAre(Appel("Punition", partagee)));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(partagee));
}

TEST_F(ServiceDossier, AFailingCascadeLeavesTheFileItsElementsAndItsEventsAndRaisesTheSameError) {
  const Cardinal p = Punition(Obligatoire), s = Sanction(Obligatoire);
  FauxEvenements(s);
  const Cardinal d = Dossier(Obligatoire);
  const Cardinal ep = Element(d, TypeGenreElementDossier::GE_Punition, p);
  const Cardinal es = Element(d, TypeGenreElementDossier::GE_Sanction, s);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(d), u"it raises"); }), "refusé par le service");
  EXPECT_THAT(Faux.Journal, ElementsAre(Appel("Punition", p), Appel("Sanction", s)));
  EXPECT_TRUE(C.Base->XiDossier()->Existe(d));
  EXPECT_THAT(ElementsDe(d), ElementsAre(ep, es));
  EXPECT_TRUE(C.Base->XiPunition()->Existe(p)) << "deleted by the cascade, rolled back";
  EXPECT_TRUE(C.Base->XiSanction()->Existe(s));
}

TEST_F(ServiceDossier, DeletingNoFileOrAMissingOneIsRefusedAndTheArrayGoesOnWhenAsked) {
  const Cardinal d1 = Dossier(Libre), d2 = Dossier(Libre);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(0), u"it raises"); }), HasSubstr("Dossier"));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(999), u"it raises"); }), HasSubstr("Dossier"));
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 2);
  const TRef<core::IResultat> r = S->SupprimerTableau({d1, 999, d2}, kContinuer);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0);
}

TEST_F(ServiceDossier, PublishingOneElementPublishesItsFileAloneAndUnpublishingLeavesTheFile) {
  const Cardinal d = Dossier(Libre);
  const Cardinal e1 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  const Cardinal e2 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  ASSERT_EQ(E->ModifierPublicationWeb(e1, true).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiElementDossier()->Get(e1).PublicationWeb);
  EXPECT_TRUE(C.Base->XiDossier()->Get(d).PublicationWeb);
  EXPECT_FALSE(C.Base->XiElementDossier()->Get(e2).PublicationWeb);
  ASSERT_EQ(E->ModifierPublicationWeb(e1, false).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiElementDossier()->Get(e1).PublicationWeb);
  EXPECT_TRUE(C.Base->XiDossier()->Get(d).PublicationWeb);
}

TEST_F(ServiceDossier, AFilesPublicationReachesItsElementsOnlyWhenAsked) {
  const Cardinal d = Dossier(Libre);
  const Cardinal e1 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  const Cardinal e2 = Element(d, TypeGenreElementDossier::GE_Sanction, Sanction(Libre));
  const Cardinal autre = Element(Dossier(Libre), TypeGenreElementDossier::GE_Punition, Punition(Libre));
  ASSERT_EQ(S->ModifierPublicationWeb(d, true, false).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiDossier()->Get(d).PublicationWeb);
  for (const Cardinal e : {e1, e2}) EXPECT_FALSE(C.Base->XiElementDossier()->Get(e).PublicationWeb);
  ASSERT_EQ(S->ModifierPublicationWeb(d, true, true).Get(), nullptr);
  for (const Cardinal e : {e1, e2}) EXPECT_TRUE(C.Base->XiElementDossier()->Get(e).PublicationWeb);
  EXPECT_FALSE(C.Base->XiElementDossier()->Get(autre).PublicationWeb);
  ASSERT_EQ(S->ModifierPublicationWeb(d, false, true).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Get(d).PublicationWeb);
  for (const Cardinal e : {e1, e2}) EXPECT_FALSE(C.Base->XiElementDossier()->Get(e).PublicationWeb);
}

TEST_F(ServiceDossier, AFilesElementsArePublishedOneByOneAndAFailureStopsNeitherTheOthersNorTheFile) {
  // The elements' service is handed every element to go on past a failure,
  // and its answer is not examined.
  const Cardinal d = Dossier(Libre);
  const Cardinal e1 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  const Cardinal e2 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  auto& elements = Faux.Recenser<mc::IServiceElementDossier>();
  TypeOptionOperationTableau option = kAnnuler;
  elements.Reaction = [&](const std::string&, void* const* A) {
    option = *static_cast<const TypeOptionOperationTableau*>(A[3]);
    *static_cast<TRef<core::IInterface>*>(A[0]) =
        TRef<core::IInterface>(TRef<core::IResultat>(core::NouvelleErreur(u"refusé")));
  };
  ASSERT_EQ(S->ModifierPublicationWeb(d, true, true).Get(), nullptr);
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.ModifierPublicationWebTableau([" + std::to_string(e1) + "," +
                                        std::to_string(e2) + "],_,_)"));
  EXPECT_EQ(option, kContinuer);
  EXPECT_TRUE(C.Base->XiDossier()->Get(d).PublicationWeb);
}

TEST_F(ServiceDossier, TheElementsArrayPublicationGoesOnPastAFailingElement) {
  const Cardinal d = Dossier(Libre, true);
  const Cardinal e1 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  const Cardinal e2 = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  const TRef<core::IResultat> r = E->ModifierPublicationWebTableau({e1, 999, e2}, true, kContinuer);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  for (const Cardinal e : {e1, e2}) EXPECT_TRUE(C.Base->XiElementDossier()->Get(e).PublicationWeb);
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(E->ModifierPublicationWebTableau({e1, 999, e2}, false, kAnnuler), u"it raises");
              }),
              HasSubstr("tableau"));
  EXPECT_FALSE(C.Base->XiElementDossier()->Get(e1).PublicationWeb);
  EXPECT_TRUE(C.Base->XiElementDossier()->Get(e2).PublicationWeb) << "the array stopped at the missing element";
}

TEST_F(ServiceDossier, TheSettersWriteTheirFieldAndAMissingReferenceChangesNothing) {
  const Cardinal d = Dossier(Libre);
  const Cardinal personnel = Ligne(C.Base->XiPersonnel(), [](sh::TypePersonnel& p) { p.Nom = u"DUPONT"; });
  const Cardinal lieu = Ligne(C.Base->XiLieuDossier(), [](sh::TypeLieuDossier& l) { l.Nom = u"Cour"; });
  const Cardinal acteur = Ligne(C.Base->XiActeurDossier(), [](sh::TypeActeurDossier& a) { a.Nom = u"BERNARD"; });
  using F = TRef<core::IResultat> (mc::IServiceDossier::*)(Cardinal, Cardinal);
  struct TCas {
    const char* Nom;
    F Operation;
    Cardinal sl::TypeDossier::*Champ;
    Cardinal Valeur;
  };
  const TCas cas[] = {
      {"reason", &mc::IServiceDossier::ModifierObjetDeDossier, &sl::TypeDossier::NumeroObjetDossier, Sante},
      {"staff", &mc::IServiceDossier::ModifierPersonnel, &sl::TypeDossier::NumeroPersonnel, personnel},
      {"place", &mc::IServiceDossier::ModifierLieu, &sl::TypeDossier::NumeroLieuDossier, lieu},
      {"victim", &mc::IServiceDossier::ModifierVictime, &sl::TypeDossier::NumeroVictime, acteur},
      {"witness", &mc::IServiceDossier::ModifierTemoin, &sl::TypeDossier::NumeroTemoin, acteur},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(((*S).*c.Operation)(d, c.Valeur).Get(), nullptr) << c.Nom;
    EXPECT_EQ(C.Base->XiDossier()->Get(d).*c.Champ, c.Valeur) << c.Nom;
    EXPECT_THAT(Message([&] { ((*S).*c.Operation)(d, 999); }), HasSubstr("référencement")) << c.Nom;
    EXPECT_EQ(C.Base->XiDossier()->Get(d).*c.Champ, c.Valeur) << c.Nom;
    EXPECT_THAT(Message([&] { ((*S).*c.Operation)(999, c.Valeur); }), HasSubstr("inexistant")) << c.Nom;
  }
  ASSERT_EQ(S->ModifierDeploye(d, false).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiDossier()->Get(d).Deploye);
}

TEST_F(ServiceDossier, TheReasonArrayGoesOnPastAMissingFileWhenAsked) {
  const Cardinal d1 = Dossier(Libre), d2 = Dossier(Libre);
  const TRef<core::IResultat> r = S->ModifierObjetDeTableau({d1, 999, d2}, Sante, kContinuer);
  ASSERT_NE(r.Get(), nullptr);
  for (const Cardinal d : {d1, d2}) EXPECT_EQ(C.Base->XiDossier()->Get(d).NumeroObjetDossier, Sante);
}

TEST_F(ServiceDossier, AWholeRecordKeepsTheStoredIdentAndTheModelIsCreatedAsGiven) {
  sl::TypeDossier modele;
  C.Base->XiDossier()->InitialiserArticle(modele);
  modele.NumeroEleve = Eleve;
  modele.NumeroObjetDossier = Libre;
  modele.Commentaire = u"Dans la cour";
  Cardinal n = 0;
  ASSERT_EQ(S->CreerSurModele(shared::ContratDe<mc::TypeDossier>(modele), n).Get(), nullptr);
  EXPECT_EQ(C.Base->XiDossier()->Get(n).Commentaire.VersChaine(), u"Dans la cour");
  const Cardinal ident = C.Base->XiDossier()->Get(n).Ident;
  sl::TypeDossier autre = C.Base->XiDossier()->Get(n);
  autre.Ident = ident + 1000;
  autre.NumeroObjetDossier = Sante;
  ASSERT_EQ(S->Modifier(n, shared::ContratDe<mc::TypeDossier>(autre)).Get(), nullptr);
  EXPECT_EQ(C.Base->XiDossier()->Get(n).Ident, ident);
  EXPECT_EQ(C.Base->XiDossier()->Get(n).NumeroObjetDossier, Sante);
}

TEST_F(ServiceDossier, AnElementIsCreatedAsGivenAndItsDeletionRefusesNoOrAMissingElement) {
  const Cardinal d = Dossier(Libre);
  sl::TypeElementDossier modele;
  modele.NumeroDossier = d;
  modele.GenreElement = TypeGenreElementDossier::GE_Sanction;
  modele.NumeroElement = Sanction(Libre);
  modele.PublicationWeb = true;
  Cardinal n = 0;
  ASSERT_EQ(E->CreerSurModele(shared::ContratDe<mc::TypeElementDossier>(modele), n).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiElementDossier()->Get(n).PublicationWeb);
  EXPECT_EQ(C.Base->XiElementDossier()->Get(n).NumeroElement, modele.NumeroElement);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(E->Supprimer(0), u"it raises"); }), HasSubstr("ElementDossier"));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(E->Supprimer(999), u"it raises"); }), HasSubstr("ElementDossier"));
  const Cardinal autre = Element(d, TypeGenreElementDossier::GE_Punition, Punition(Libre));
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(E->SupprimerTableau({n, 999, autre}, kAnnuler), u"it raises");
              }),
              HasSubstr("tableau"));
  EXPECT_THAT(ElementsDe(d), ElementsAre(autre)) << "the array stopped at the missing element";
  ASSERT_EQ(E->Supprimer(autre).Get(), nullptr);
  EXPECT_THAT(ElementsDe(d), IsEmpty());
}

// The web server's list loaded from a database server's: the event of a
// file made remotely is named by the ident of the row in its kind's table.
class ServiceDossierADistance : public ::testing::Test {
 protected:
  void SetUp() override {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    B.Relier(Serveur.C, Client.C);
    for (auto& l : B.Journal) ADD_FAILURE() << l;
  }
  // The same row on both sides under the same ident; on the server an
  // unrelated row first, so the numbers differ.
  template <class X, class F>
  static std::pair<Cardinal, Cardinal> Jumeaux(X* AClient, X* AServeur, Cardinal AIdent, F&& ARemplir) {
    typename X::TypeArticle r;
    AServeur->InitialiserArticle(r);
    r.Ident = AIdent + 500;
    ARemplir(r, false);
    AServeur->CreerArticle(r);
    std::pair<Cardinal, Cardinal> n;
    for (auto [table, numero] : {std::pair{AClient, &n.first}, {AServeur, &n.second}}) {
      table->InitialiserArticle(r);
      r.Ident = AIdent;
      ARemplir(r, table == AClient);
      *numero = table->CreerArticle(r);
    }
    return n;
  }
  TCoteDossiers Client{false}, Serveur;
  services::essai::TBouclage B;
};

TEST_F(ServiceDossierADistance, ThePunishmentOfARemoteFileIsNamedInThePunishmentsTable) {
  auto& c = *Client.C.Base;
  auto& s = *Serveur.C.Base;
  const auto eleve = Jumeaux(c.XiEleve(), s.XiEleve(), 11, [](auto& e, bool) { e.Nom = e.Ident > 500 ? u"PETIT" : u"MARTIN"; });
  // Labels are unique: the server's unrelated rows (idents above 500) get their own.
  const auto objet = Jumeaux(c.XiObjetDossier(), s.XiObjetDossier(), 12, [](auto& o, bool) {
    o.Libelle = o.Ident > 500 ? u"Vol" : u"Violence";
    o.DossierObligatoire = true;
  });
  const auto nature = Jumeaux(c.XiNaturePunition(), s.XiNaturePunition(), 13,
                              [](auto& n, bool) { n.Libelle = n.Ident > 500 ? u"TIG" : u"Retenue"; });
  const auto punition = Jumeaux(c.XiPunition(), s.XiPunition(), 14, [&](auto& p, bool AClient) {
    p.NumeroEleve = AClient ? eleve.first : eleve.second;
    p.NumeroNaturePunition = AClient ? nature.first : nature.second;
    p.NumeroObjetDossier = AClient ? objet.first : objet.second;
  });
  for (const auto& [client, serveur] : {eleve, objet, nature, punition}) {
    ASSERT_NE(client, 0u);
    ASSERT_NE(serveur, 0u);
    ASSERT_NE(client, serveur);
  }
  auto dossiers = mc::Acceder<mc::IServiceDossier>(Client.C.Liste);
  ASSERT_EQ(dynamic_cast<shared::TServiceInvocable*>(dossiers.Get()), nullptr) << "the remote stub";
  // The number that comes back names the client's row of the new ident,
  // which the server's broadcast would have made: made here beforehand.
  sl::TypeDossier copie;
  c.XiDossier()->InitialiserArticle(copie);
  copie.Ident = s.XiDossier()->CompteurIdent() + 1;
  copie.NumeroEleve = eleve.first;
  copie.NumeroObjetDossier = objet.first;
  const Cardinal attendu = c.XiDossier()->CreerArticle(copie);
  Cardinal n = 0;
  ASSERT_EQ(dossiers->CreerPourElementDeGenre(Genre(TypeGenreElementDossier::GE_Punition), punition.first,
                                              objet.first, n).Get(),
            nullptr);
  EXPECT_EQ(n, attendu);
  ASSERT_EQ(s.XiDossier()->NombreArticles(), 1);
  const Cardinal d = s.XiDossier()->NumerosArticles()[0];
  EXPECT_EQ(s.XiDossier()->Get(d).NumeroEleve, eleve.second);
  const TCardinalDynArray elements = s.XiElementDossier()->NumerosArticlesDeDossierNumero(d);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(s.XiElementDossier()->Get(elements[0]).NumeroElement, punition.second);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_dossier_test
