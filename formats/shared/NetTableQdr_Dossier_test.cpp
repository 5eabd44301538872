#include "formats/shared/NetTableQdr_Dossier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats/shared/EssaiDossiers_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_dossier_test {
namespace {

using essai::TDossiersEssai;
using essai::TOctets;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using core::TypeVersion;
using OA = ms::TypeOrigineCreationActeurDossier;
using OL = ms::TypeOrigineCreationLieuDossier;
using OO = ms::TypeOrigineCreationObjetDossier;
using GL = ms::TypeGenreLieuDossier;
using CD = ms::TypeGenreCategorieDossier;
constexpr Cardinal kMarqueur = 0x69547241;

const char16_t* const kTables[] = {u"ACTEURDOSSIER", u"LIEUDOSSIER", u"OBJETDOSSIER"};

// A change call as the fakes record it.
String Modification(Cardinal ANumero, const String& ALibelle) {
  return u"Modifier " + platform::Utf8VersUtf16(std::to_string(ANumero)) + u" " + ALibelle;
}

TEST(CaseFileLayouts, FieldByFieldWithTheirDeclaredSizes) {
  static_assert(TypeNetActeurDossier::kTailleDeclaree == 12 && TypeNetLieuDossier::kTailleDeclaree == 16 &&
                TypeNetObjetDossier::kTailleDeclaree == 21);
  EXPECT_EQ(TailleBrute<TypeNetActeurDossier>(), 0);
  EXPECT_EQ(TailleBrute<TypeNetObjetDossier>(), 0);
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : kTables) {
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
    TDossiersEssai e;
    ASSERT_NE(e.Table(nom), nullptr);
    EXPECT_TRUE(e.Table(nom)->VersionCreation().EgalA(TypeVersion(0), 4));
  }
}

TEST(CaseFileLayouts, EnumerationsAreStoredAsCardinalsAndReadByTheirLowByte) {
  TOctets o;
  o.Cardinal32(4).Cardinal32(1);
  o.Cardinal32(kMarqueur).Cardinal32(4).Cardinal32(0xABCDEF08).Cardinal32(0x301).Chaine("Infirmerie");
  TDossiersEssai e;
  ASSERT_EQ(e.Lire(u"LIEUDOSSIER", o.V), u"");
  auto* t = e.Base.XiLieuDossier();
  const auto* l = t->Lire(t->IdentEnNumero(4));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->OrigineCreation, OL::OCLD_Expl_Stage_Lycee);
  EXPECT_EQ(l->GenreLieu, GL::LD_VieScolaire);
  EXPECT_EQ(l->Nom, u"Infirmerie");
  TOctets attendu;
  attendu.Cardinal32(4).Cardinal32(1);
  attendu.Cardinal32(kMarqueur).Cardinal32(4).Cardinal32(8).Cardinal32(1).Chaine("Infirmerie");
  EXPECT_EQ(e.Ecrire(u"LIEUDOSSIER"), attendu.V) << "written zero-extended";
}

TEST(CaseFileLayouts, OneRowOfEachTableRoundTrips) {
  TDossiersEssai source;
  auto& b = source.Base;
  ms::TypeActeurDossier a;
  a.Ident = 11;
  a.OrigineCreation = OA::OCAD_Expl_UnAutreEleve;
  a.Nom = u"Un autre \u00E9l\u00E8ve";
  b.Creer(b.XiActeurDossier(), a);
  ms::TypeLieuDossier l;
  l.Ident = 12;
  l.OrigineCreation = OL::OCLD_Expl_VieScolaire_Gymnase;
  l.GenreLieu = GL::LD_VieScolaire;
  l.Nom = u"Gymnase";
  b.Creer(b.XiLieuDossier(), l);
  ms::TypeObjetDossier o;
  o.Ident = 13;
  o.OrigineCreation = OO::OCOD_Expl_Comportement_Insulte;
  o.GenreCategorieDossier = CD::CD_Comportement;
  o.Libelle = u"Insulte";
  o.DossierObligatoire = true;
  o.Couleur = 16711680;
  b.Creer(b.XiObjetDossier(), o);

  TDossiersEssai lue;
  for (const char16_t* nom : kTables) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = source.Ecrire(nom);
    EXPECT_EQ(lue.Lire(nom, octets), u"");
    EXPECT_EQ(lue.Ecrire(nom), octets);
  }
  const auto ligne = [](auto* t, Cardinal AIdent) { return t->Lire(t->IdentEnNumero(AIdent)); };
  const auto* la = ligne(lue.Base.XiActeurDossier(), 11);
  ASSERT_NE(la, nullptr);
  EXPECT_EQ(la->OrigineCreation, a.OrigineCreation);
  EXPECT_EQ(la->Nom, a.Nom);
  const auto* ll = ligne(lue.Base.XiLieuDossier(), 12);
  ASSERT_NE(ll, nullptr);
  EXPECT_EQ(ll->OrigineCreation, l.OrigineCreation);
  EXPECT_EQ(ll->GenreLieu, l.GenreLieu);
  EXPECT_EQ(ll->Nom, l.Nom);
  const auto* lo = ligne(lue.Base.XiObjetDossier(), 13);
  ASSERT_NE(lo, nullptr);
  EXPECT_EQ(lo->OrigineCreation, o.OrigineCreation);
  EXPECT_EQ(lo->GenreCategorieDossier, o.GenreCategorieDossier);
  EXPECT_EQ(lo->Libelle, o.Libelle);
  EXPECT_TRUE(lo->DossierObligatoire);
  EXPECT_EQ(lo->Couleur, 16711680);
}

TEST(CaseFileRegistration, OlderLayoutsOfTheRoadProductAreReadByTheirClasses) {
  struct Cas {
    TypeVersion version;
    const char16_t* anciens[3];  // per table, nullptr: the current layout
  };
  const Cas cas[] = {
      {TypeVersion(12), {nullptr, nullptr, nullptr}},
      {TypeVersion(11, 9, 9, 9),
       {u"TNetActeurDossierVLQAvant12_0_0", u"TNetLieuDossierVLQAvant12_0_0", u"TNetObjetDossierVLQAvant12_0_0"}},
      {TypeVersion(10, 5),
       {u"TNetActeurDossierVLQAvant11_0_0", u"TNetLieuDossierVLQAvant11_0_0", u"TNetObjetDossierVLQAvant11_0_0"}},
      {TypeVersion(9, 9),
       {u"TNetActeurDossierVLQAvant11_0_0", u"TNetLieuDossierVLQAvant10_0_0", u"TNetObjetDossierVLQAvant11_0_0"}},
  };
  for (const auto& c : cas) {
    TDossiersEssai e(P::Tzq_VELMARE, c.version);
    for (size_t i = 0; i < std::size(kTables); ++i) {
      SCOPED_TRACE(platform::U8(String(kTables[i]) + u" " + c.version.VersChaine()));
      auto* t = e.Table(kTables[i]);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr);
      const String classe = t->ClasseType()->Nom;
      if (c.anciens[i]) {
        EXPECT_EQ(classe, c.anciens[i]);
      } else {
        EXPECT_EQ(classe.find(u"Avant"), String::npos) << platform::U8(classe);
      }
      // An empty old section reads without error.
      EXPECT_EQ(e.Lire(kTables[i], TOctets().Cardinal32(0).Cardinal32(0).V), u"");
    }
  }
  // Any other product reads the current layouts at any version.
  TDossiersEssai zkt(P::Tzq_ZKT, TypeVersion(9));
  for (const char16_t* nom : kTables) EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(zkt.Table(nom)), nullptr);
  // The places' and subjects' managers convert a base before 11.0.0, whatever its product.
  const auto drapeaux = [](P p, const TypeVersion& v) {
    TDossiersEssai e(p, v);
    auto* lieux = dynamic_cast<TGestionnaireArticlesInitiauxLieuDossier*>(
        e.Table(u"LIEUDOSSIER")->FGestionnaireArticlesInitiaux.Get());
    auto* objets = dynamic_cast<TGestionnaireArticlesInitiauxObjetDossier*>(
        e.Table(u"OBJETDOSSIER")->FGestionnaireArticlesInitiaux.Get());
    EXPECT_TRUE(lieux && objets);
    EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxActeurDossier*>(
                  e.Table(u"ACTEURDOSSIER")->FGestionnaireArticlesInitiaux.Get()),
              nullptr);
    return std::pair{lieux && lieux->EnConversion(), objets && objets->RenommerEnvoiCourrier()};
  };
  EXPECT_EQ(drapeaux(P::Tzq_ZKT, TypeVersion(10, 9)), std::pair(true, true));
  EXPECT_EQ(drapeaux(P::Tzq_VELMARE, TypeVersion(11)), std::pair(false, false));
}

// ---- built-in rows ----

class CaseFileBuiltInRows : public ::testing::Test {
 protected:
  void SetUp() override {
    E.Base.Recenser<mc::IServiceActeurDossier>(Acteurs);
    E.Base.Recenser<mc::IServiceLieuDossier>(Lieux);
    E.Base.Recenser<mc::IServiceObjetDossier>(Objets);
  }
  void Charger(bool AChercherSeulement) {
    for (const char16_t* nom : kTables) E.Table(nom)->GererArticlesInitiaux(AChercherSeulement);
  }
  ms::TXiActeurDossier& TA() { return *E.Base.XiActeurDossier(); }
  ms::TXiLieuDossier& TL() { return *E.Base.XiLieuDossier(); }
  ms::TXiObjetDossier& TO() { return *E.Base.XiObjetDossier(); }
  Cardinal Acteur(Cardinal AIdent, const String& ANom, OA AOrigine = OA::OCAD_Utilisateur) {
    ms::TypeActeurDossier a;
    a.Ident = AIdent;
    a.Nom = ANom;
    a.OrigineCreation = AOrigine;
    return E.Base.Creer(&TA(), a);
  }
  Cardinal Objet(Cardinal AIdent, CD ACategorie, const String& ALibelle, OO AOrigine = OO::OCOD_Utilisateur) {
    ms::TypeObjetDossier o;
    TO().InitialiserArticle(o);
    o.Ident = AIdent;
    o.GenreCategorieDossier = ACategorie;
    o.Libelle = ALibelle;
    o.OrigineCreation = AOrigine;
    return E.Base.Creer(&TO(), o);
  }

  TDossiersEssai E;
  TRef<essai::TServiceActeurDossierEssai> Acteurs = core::CreerRef<essai::TServiceActeurDossierEssai>(E.Base.XiActeurDossier());
  TRef<essai::TServiceLieuDossierEssai> Lieux = core::CreerRef<essai::TServiceLieuDossierEssai>(E.Base.XiLieuDossier());
  TRef<essai::TServiceObjetDossierEssai> Objets = core::CreerRef<essai::TServiceObjetDossierEssai>(E.Base.XiObjetDossier());
};

TEST_F(CaseFileBuiltInRows, AnEmptyBaseFromAFileGetsTheExamplesAndTheProtectedMailSubject) {
  Charger(false);
  EXPECT_EQ(Acteurs->Demandes, (std::vector<String>{u"Creer L'\u00E9l\u00E8ve", u"Creer Un professeur",
                                                    u"Creer Un autre \u00E9l\u00E8ve"}));
  const struct {
    OA origine;
    const char16_t* nom;
  } acteurs[] = {{OA::OCAD_Expl_LEleve, u"L'\u00E9l\u00E8ve"},
                 {OA::OCAD_Expl_UnProfesseur, u"Un professeur"},
                 {OA::OCAD_Expl_UnAutreEleve, u"Un autre \u00E9l\u00E8ve"}};
  for (const auto& a : acteurs) {
    const Cardinal n = TA().NumeroArticleDOrigineCreationSaufUtilisateur(a.origine);
    ASSERT_NE(n, 0u) << platform::U8(a.nom);
    EXPECT_EQ(TA().Lire(n)->Nom, a.nom);
  }

  EXPECT_EQ(TL().NombreArticles(), 9u);
  const struct {
    OL origine;
    const char16_t* nom;
  } stages[] = {{OL::OCLD_Expl_Stage_College, u"Au coll\u00E8ge"},
                {OL::OCLD_Expl_Stage_Lycee, u"Au lyc\u00E9e"},
                {OL::OCLD_Expl_Stage_Entreprise, u"En entreprise"}};
  for (const auto& s : stages) {
    const auto* l = TL().Lire(TL().NumeroArticleDOrigineCreationSaufUtilisateur(s.origine));
    ASSERT_NE(l, nullptr) << platform::U8(s.nom);
    EXPECT_EQ(l->Nom, s.nom);
    EXPECT_EQ(l->GenreLieu, GL::LD_Stage);
  }
  const auto* gymnase = TL().Lire(TL().NumeroArticleDOrigineCreationSaufUtilisateur(OL::OCLD_Expl_VieScolaire_Gymnase));
  ASSERT_NE(gymnase, nullptr);
  EXPECT_EQ(gymnase->GenreLieu, GL::LD_VieScolaire);

  EXPECT_EQ(TO().NombreArticles(), 19u);
  ASSERT_FALSE(Objets->Demandes.empty());
  EXPECT_EQ(Objets->Demandes.front(), u"Creer Envoi courrier") << "the built-in subject comes first";
  EXPECT_EQ(Objets->Demandes[1], u"Creer Accident d'un parent") << "then origins 6 to 19, then 2 to 5";
  EXPECT_EQ(Objets->Demandes.back(), u"Creer Autres");
  const struct {
    OO origine;
    ms::TColor couleur;
  } obligatoires[] = {{OO::OCOD_Expl_Comportement_ViolencePhysique, 255},
                      {OO::OCOD_Expl_Comportement_Insulte, 16711680},
                      {OO::OCOD_Expl_Comportement_Degradation, 65535}};
  for (const auto& o : obligatoires) {
    const auto* r = TO().Lire(TO().NumeroArticleDOrigineCreationSaufUtilisateur(o.origine));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Couleur, o.couleur);
    EXPECT_TRUE(r->DossierObligatoire);
    EXPECT_EQ(r->GenreCategorieDossier, CD::CD_Comportement);
  }
  const Cardinal courrier = TO().NumeroEnvoiCourrierStage();
  ASSERT_NE(courrier, 0u);
  const auto* c = TO().Lire(courrier);
  EXPECT_EQ(c->Libelle, u"Envoi courrier");
  EXPECT_EQ(c->GenreCategorieDossier, CD::CD_Stage);
  EXPECT_EQ(c->Couleur, 8421376);
  EXPECT_FALSE(c->DossierObligatoire);
  EXPECT_EQ(c->OrigineCreation, OO::OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_FALSE(TO().EstSupprimable(courrier));
  EXPECT_FALSE(TO().EstModifiable(courrier));

  // A second load finds everything and asks nothing.
  Acteurs->Demandes.clear();
  Lieux->Demandes.clear();
  Objets->Demandes.clear();
  Charger(false);
  EXPECT_TRUE(Acteurs->Demandes.empty() && Lieux->Demandes.empty() && Objets->Demandes.empty());
  EXPECT_EQ(TO().NumeroEnvoiCourrierStage(), courrier);
}

TEST_F(CaseFileBuiltInRows, ATableThatHadRowsGetsNoExamples) {
  const Cardinal eleve = Acteur(1, u"L'\u00E9l\u00E8ve", OA::OCAD_Expl_LEleve);
  Objet(1, CD::CD_Divers, u"Retard");
  Charger(false);
  EXPECT_TRUE(Acteurs->Demandes.empty()) << "even with no row of origin 2";
  EXPECT_EQ(TA().NombreArticles(), 1u);
  EXPECT_EQ(TA().NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCAD_Expl_LEleve), eleve);
  EXPECT_EQ(Objets->Demandes, std::vector<String>{u"Creer Envoi courrier"}) << "the built-in one only";
  EXPECT_EQ(TL().NombreArticles(), 9u) << "the empty places table still gets its examples";
}

TEST_F(CaseFileBuiltInRows, UserRowsOfTheExampleNamesAreAdopted) {
  const Cardinal prof = Acteur(4, u"Un professeur");
  const Cardinal insulte = Objet(5, CD::CD_Comportement, u"Insulte");
  ms::TypeLieuDossier l;
  l.Ident = 6;
  l.GenreLieu = GL::LD_Stage;
  l.Nom = u"Au lyc\u00E9e";
  const Cardinal lycee = E.Base.Creer(&TL(), l);
  // As a load from a file into tables that held none of these rows.
  for (const char16_t* nom : kTables) {
    auto* g = E.Table(nom)->FGestionnaireArticlesInitiaux.Get();
    g->GererArticlesPreExistants(false);
    g->GererArticlesExemples(0);
  }
  EXPECT_EQ(TA().NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCAD_Expl_UnProfesseur), prof);
  EXPECT_EQ(std::count(Acteurs->Demandes.begin(), Acteurs->Demandes.end(), Modification(prof, u"Un professeur")), 1);
  EXPECT_EQ(TL().NumeroArticleDOrigineCreationSaufUtilisateur(OL::OCLD_Expl_Stage_Lycee), lycee);
  // A subject found by label gets its label and category again; its origin, colour and flag stay.
  EXPECT_EQ(std::count(Objets->Demandes.begin(), Objets->Demandes.end(), Modification(insulte, u"Insulte")), 1);
  EXPECT_EQ(TO().Lire(insulte)->OrigineCreation, OO::OCOD_Utilisateur);
  EXPECT_EQ(TO().Lire(insulte)->Couleur, 16777215);
}

TEST_F(CaseFileBuiltInRows, AStreamedBaseIsOnlySearchedAndAdoptsTheMailSubjectByLabel) {
  const Cardinal courrier = Objet(3, CD::CD_Stage, u"ENVOI COURRIER");
  Charger(true);
  EXPECT_TRUE(Acteurs->Demandes.empty() && Lieux->Demandes.empty() && Objets->Demandes.empty());
  EXPECT_EQ(TA().NombreArticles(), 0u);
  EXPECT_EQ(TO().NumeroEnvoiCourrierStage(), courrier);
  EXPECT_FALSE(TO().EstSupprimable(courrier));
  TO().Vider();
  Charger(true);
  EXPECT_EQ(TO().NumeroEnvoiCourrierStage(), 0u) << "none: nothing protected";
}

TEST_F(CaseFileBuiltInRows, ARefusedCallLeavesTheRowOutAndTheOthersCarryOn) {
  Objets->Refus = {u"Envoi courrier", u"Insulte"};
  Acteurs->Refus = {u"Un professeur"};
  Charger(false);
  EXPECT_EQ(TO().NumeroEnvoiCourrierStage(), 0u) << "counts as not found";
  EXPECT_EQ(TO().NombreArticles(), 17u);
  EXPECT_NE(TO().NumeroArticleDOrigineCreationSaufUtilisateur(OO::OCOD_Expl_Comportement_Degradation), 0u);
  EXPECT_EQ(TO().NumeroArticleDOrigineCreationSaufUtilisateur(OO::OCOD_Expl_Comportement_Insulte), 0u);
  EXPECT_EQ(TA().NombreArticles(), 2u);
  EXPECT_NE(TA().NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCAD_Expl_UnAutreEleve), 0u);
}

TEST_F(CaseFileBuiltInRows, AConvertedBaseRenamesItsEnterprisePlaceAndItsMailSubject) {
  ms::TypeLieuDossier l;
  l.Ident = 2;
  l.GenreLieu = GL::LD_Stage;
  l.OrigineCreation = OL::OCLD_Expl_Stage_Entreprise;
  l.Nom = u"L'entreprise";
  const Cardinal entreprise = E.Base.Creer(&TL(), l);
  const Cardinal courrier = Objet(4, CD::CD_Stage, u"Courrier envoy\u00E9", OO::OCOD_Pre_Stage_EnvoieCourrier);
  TGestionnaireArticlesInitiauxLieuDossier lieux(&E.Base, true);
  lieux.GererArticlesExemples(1);
  EXPECT_EQ(Lieux->Demandes, std::vector<String>{Modification(entreprise, u"En entreprise")});
  EXPECT_EQ(TL().Lire(entreprise)->Nom, u"En entreprise");
  EXPECT_EQ(TL().NombreArticles(), 1u) << "only origin 9";
  TGestionnaireArticlesInitiauxObjetDossier objets(&E.Base, true);
  objets.GererArticlesPreExistants(false);
  EXPECT_EQ(TO().Lire(courrier)->Libelle, u"Envoi courrier");
  EXPECT_EQ(TO().NumeroEnvoiCourrierStage(), courrier);
  // Without conversion a table that had rows is left alone.
  Lieux->Demandes.clear();
  TGestionnaireArticlesInitiauxLieuDossier(&E.Base, false).GererArticlesExemples(1);
  EXPECT_TRUE(Lieux->Demandes.empty());
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_dossier_test
