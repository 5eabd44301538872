// The teachers' older layouts read from byte-exact fixtures: the row each
// gives, the constraints, contact, login and past-year rows they make, the
// translations they record, and what they report.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/BlocsCodesAnciens_test.h"
#include "core/Type_LoginCrypte.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/EssaiProfesseurs_test.h"
#include "formats/shared/NetXiQdr_ProfesseurAncien.h"
#include "formats/shared/ServicesResponsableEssai_test.h"
#include "model/contracts/ServicesNuls.h"
#include "platform/Texte.h"

namespace formats::shared::professeur_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

// Past-year teachers made under a new ident, as the local service does.
class TServiceProfesseurHistoriqueEssai : public core::TObjetInterfacable, public mc::TServiceProfesseurHistoriqueNul {
 public:
  explicit TServiceProfesseurHistoriqueEssai(ms::TXiProfesseurHistorique* ATable) : FTable(ATable) {}
  TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, Cardinal ANumeroCivilite,
                              Cardinal& ANumeroCree) override {
    ms::TypeProfesseurHistorique p;
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ANumeroCivilite;
    ANumeroCree = essai::CreerSousNouvelIdent(FTable, p);
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceProfesseurHistorique>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiProfesseurHistorique* FTable;
};

// The login service, also keeping the rows it was asked to replace.
class TServiceLoginsEssai : public essai::TServiceAuthentifiantEssai {
 public:
  using TServiceAuthentifiantEssai::TServiceAuthentifiantEssai;
  TRef<core::IResultat> Modifier(Cardinal ANumero, const mc::TypeAuthentifiant& A, bool AActualiser) override {
    Modifies.emplace_back(ANumero, reinterpret_cast<const ms::TypeAuthentifiant&>(A));
    DatesActualisees = DatesActualisees && AActualiser;
    return {};
  }
  std::vector<std::pair<Cardinal, ms::TypeAuthentifiant>> Modifies;
  bool DatesActualisees = true;
};

// Records the initial-article handling a table gets.
class TGestionnaireTemoin : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  void GererArticleVide(bool AChercherSeulement) override { Appels.push_back(AChercherSeulement); }
  std::vector<bool> Appels;
};

// The in-memory base with a proxy list for the fakes.
class TBaseAnciens : public essai::TBaseXiProfesseurs {
 public:
  TBaseAnciens() { Historiques = FProfesseurHistorique; }
  ~TBaseAnciens() override { SetListeProxies(nullptr); }
  template <class I, class S>
  void Recenser(const TRef<S>& AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<I>(AService)));
    Proxies.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    SetListeProxies(&Proxies);
  }
  template <class T, class R>
  static Cardinal CreerSous(T* ATable, Cardinal AIdent, R ALigne) {
    ALigne.Ident = AIdent;
    if (AIdent > ATable->CompteurIdent()) ATable->SetCompteurIdent(AIdent);
    return ATable->CreerCS(ALigne);
  }
  objectdb::TListeProxiesServicesInvocables Proxies;
  ms::TXiProfesseurHistorique* Historiques = nullptr;
};

// Referenced rows under fixed idents: status 5, empty subject 1, subject 8,
// profiles 3 (built-in profile 1) and 4, civilities 6 "Mme" and 7 blank,
// disciplines 9 (the old empty one) and 10, inspector 2 "Martin Paul".
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion, bool ABrisquet = false) {
    ms::TypeStatut s;
    s.Libelle = u"Titulaire";
    Statut = Base.CreerSous(Base.Statuts, 5, s);
    MatiereVide = Base.CreerSous(Base.Matieres, 1, ms::TypeMatiere{});
    Base.Matieres->SetNumeroArticleVide(MatiereVide);
    ms::TypeMatiere m;
    m.Libelle = u"Histoire";
    Matiere = Base.CreerSous(Base.Matieres, 8, m);
    ms::TypeAutorisationProfesseur a;
    a.Libelle = u"Profil 1";
    a.OrigineCreation = ms::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    Profil1 = Base.CreerSous(Base.Autorisations, 3, a);
    a.Libelle = u"Documentaliste";
    a.OrigineCreation = ms::TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    Profil = Base.CreerSous(Base.Autorisations, 4, a);
    ms::TypeCivilite c;
    c.Nom = u"Mme";
    Mme = Base.CreerSous(Base.Civilites, 6, c);
    c.Nom = u"  ";
    Base.CreerSous(Base.Civilites, 7, c);
    DisciplineVide = Base.CreerSous(Base.Disciplines, 9, ms::TypeDiscipline{});
    ms::TypeDiscipline d;
    d.Nom = u"LET";
    d.Libelle = u"Lettres";
    Lettres = Base.CreerSous(Base.Disciplines, 10, d);
    ms::TypeInspecteurPedagogique i;
    i.Nom = u"Martin";
    i.Prenom = u"Paul";
    Inspecteur = Base.CreerSous(Base.Inspecteurs, 2, i);
    Logins = core::CreerRef<TServiceLoginsEssai>(Base.Authentifiants);
    Historiques = core::CreerRef<TServiceProfesseurHistoriqueEssai>(Base.Historiques);
    Base.Recenser<mc::IServiceAuthentifiant>(Logins);
    Base.Recenser<mc::IServiceProfesseurHistorique>(Historiques);
    Net.Ouvrir(AProduit, AVersion, ABrisquet);
  }
  essai::TSectionAncienne Section() { return essai::TSectionAncienne(Net.Professeurs()->GetInfosArticle()); }
  // Reads a section; the error tree's messages, or "" when none.
  String Lire(const essai::TSectionAncienne& ASection) {
    core::TMemoryStream flux(ASection.Octets(100));
    auto f = essai::Formateur(&flux);
    try {
      Net.Professeurs()->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return Messages(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return u"Exception : " + e.Message();
    }
    return {};
  }
  String LireUn(const TEnregistrementAncien& AEnregistrement) {
    auto s = Section();
    s.Ajouter(AEnregistrement);
    return Lire(s);
  }
  static String Messages(const TRef<core::IResultat>& r) {
    if (!r) return {};
    String s = r->GetMessage() + u"\n";
    for (const auto& f : r->Fils()) s += Messages(f);
    return s;
  }
  static bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }
  const ms::TypeProfesseur* Professeur(Cardinal AIdent) {
    return Base.Professeurs->Lire(Base.Professeurs->IdentEnNumero(AIdent));
  }
  TConvertisseurRessourceHistorique* Separation() { return ConvertisseurProfesseurHistorique(Net.Professeurs()); }

  TBaseAnciens Base;
  essai::TNetBaseProfesseurs Net{Base};
  TRef<TServiceLoginsEssai> Logins;
  TRef<TServiceProfesseurHistoriqueEssai> Historiques;
  Cardinal Statut = 0, MatiereVide = 0, Matiere = 0, Profil1 = 0, Profil = 0, Mme = 0, DisciplineVide = 0,
           Lettres = 0, Inspecteur = 0;
};

void Reel(TEnregistrementAncien& r, size_t AOffset, double AValeur) { r.Bloc(AOffset, &AValeur, 8); }

// What a timetabling teacher names in the fixtures.
struct TZkt {
  Cardinal ident = 31;
  String nom = u"Dupont-Lajoie";
  String email = u"j.dupont@exemple.fr";
  uint8_t sms = 1;
  Cardinal civilite = 6;
  Cardinal discipline = 10;
  core::Byte jours = 0x05;  // Sunday and Tuesday
  Cardinal etablissement = 77;  // through the old bases' translator
};

// A timetabling ANSI record of ATaille bytes (680, 744 or 752) from its table.
TEnregistrementAncien ZktAnsi(size_t ATaille, const TZkt& z) {
  TEnregistrementAncien r(ATaille);
  r.Cardinal32(0, z.ident).Ansi(4, 31, z.nom).Ansi(35, 17, u"Jean-Christophe").Ansi(52, 6, u"DUPO");
  r.Ansi(58, 41, u"salle 12").Ansi(99, 61, z.email).Cardinal32(160, 2).Cardinal32(164, z.civilite);
  r.Cardinal32(168, z.discipline).Ansi(172, 11, u"0123456789").Octet(183, 1);
  Reel(r, 184, 1.5);
  Reel(r, 192, 0.75);
  r.Cardinal32(200, 6).Cardinal32(204, 4).Cardinal32(208, 3);
  Reel(r, 216, 0.8);
  r.Cardinal32(224, 5).Cardinal32(228, 4).Cardinal32(232, 1).Cardinal32(236, 2).Cardinal32(240, 5).Octet(244, 1);
  r.Cardinal32(248, 18);
  Reel(r, 256, 28000.5);
  r.Ansi(264, 31, u"Besançon").Ansi(295, 61, u"Agrégation").Cardinal32(356, z.etablissement);
  Reel(r, 360, 2.0);
  r.Ansi(368, 256, u"Commentaire").Ansi(624, 16, u"123456789012345");
  Reel(r, 640, 44000);
  Reel(r, 648, 17.25);
  size_t t = 656;
  if (ATaille > 680) {
    r.Ansi(656, 64, u"  Martin   Paul ");
    t = 720;
  }
  r.Cardinal32(t, 8).Octet(t + 4, z.sms).Cardinal32(t + 8, 7).Cardinal32(t + 12, 2).Cardinal32(t + 16, 9);
  r.Cardinal32(t + 20, 3);
  if (ATaille == 752) r.Octet(744, z.jours);
  return r;
}

// The timetabling 1324-byte record from its table.
TEnregistrementAncien Zkt1600(const TZkt& z) {
  TEnregistrementAncien r(1324);
  r.Cardinal32(0, z.ident).ChaineCourte(4, 30, z.nom).ChaineCourte(66, 16, u"Jean-Christophe");
  r.ChaineCourte(100, 5, u"DUPO").ChaineCourte(112, 40, u"salle 12").ChaineCourte(194, 60, z.email);
  r.Cardinal32(316, 2).Cardinal32(320, z.civilite).Cardinal32(324, z.discipline).ChaineCourte(328, 10, u"0123456789");
  r.Octet(350, 1);
  Reel(r, 351, 1.5);
  Reel(r, 359, 0.75);
  Reel(r, 367, 0.5);
  r.Cardinal32(375, 6).Cardinal32(379, 4).Cardinal32(383, 3);
  Reel(r, 387, 0.8);
  r.Cardinal32(395, 5).Cardinal32(399, 4).Cardinal32(403, 1).Cardinal32(407, 2).Cardinal32(411, 5).Octet(415, 1);
  r.Cardinal32(416, 18);
  Reel(r, 420, 28000.5);
  r.ChaineCourte(428, 30, u"Besançon").ChaineCourte(490, 60, u"Agrégation").Cardinal32(612, z.etablissement);
  Reel(r, 616, 2.0);
  r.ChaineCourte(624, 255, u"Commentaire").ChaineCourte(1136, 13, u"1234567890123");
  Reel(r, 1164, 44000);
  Reel(r, 1172, 17.25);
  r.ChaineCourte(1180, 60, u"  Martin   Paul ").Cardinal32(1302, 8).Octet(1306, z.sms);
  r.Cardinal32(1307, 7).Cardinal32(1311, 2).Cardinal32(1315, 9).Cardinal32(1319, 3).Octet(1323, z.jours);
  return r;
}

TEnregistrementAncien Zkt(size_t ATaille, const TZkt& z = {}) {
  return ATaille == 1324 ? Zkt1600(z) : ZktAnsi(ATaille, z);
}

TEST(OldTeacherLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetProfesseurZKTAvant1305>(),
                                  TailleBrute<TypeNetProfesseurZKTAvant1401>(),
                                  TailleBrute<TypeNetProfesseurZKTAvant1500>(),
                                  TailleBrute<TypeNetProfesseurZKTAvant1600>(),
                                  TailleBrute<TypeNetProfesseurVLQAvant12_0_0>(),
                                  TailleBrute<TypeNetProfesseurVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetProfesseurBrisquetVLQAvant11_0_0>()}),
            (std::vector<Integer>{680, 744, 752, 1324, 150, 92, 92}));
}

struct TCasZkt {
  TypeVersion version;
  size_t taille;
  const char16_t* classe;
};
const TCasZkt kCasZkt[] = {
    {TypeVersion(13, 0, 4, 0), 680, u"TNetProfesseurZKTAvant1305"},
    {TypeVersion(13, 9, 0, 0), 744, u"TNetProfesseurZKTAvant1401"},
    {TypeVersion(14, 0, 50, 0), 752, u"TNetProfesseurZKTAvant1500"},
    {TypeVersion(14, 0, 99, 0), 1324, u"TNetProfesseurZKTAvant1600"},  // raw
    {TypeVersion(15, 0, 50, 0), 1324, u"TNetProfesseurZKTAvant1600"},  // field by field
};

TEST(OldTeacherLayouts, TimetablingRowsReadEveryFieldAndMakeTheirRows) {
  for (const auto& c : kCasZkt) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    TEssai e(P::Tzq_ZKT, c.version);
    ASSERT_EQ(e.Net.Professeurs()->ClassName(), c.classe);
    const String erreur = e.LireUn(Zkt(c.taille));
    EXPECT_EQ(erreur, u"") << platform::U8(erreur);
    const ms::TypeProfesseur* p = e.Professeur(31);
    ASSERT_NE(p, nullptr);
    // Texts, the ANSI ones cut to the current capacities.
    EXPECT_EQ(p->Nom.VersChaine(), u"Dupont-Lajoie");
    EXPECT_EQ(p->Prenom.VersChaine(), u"Jean-Christophe");
    EXPECT_EQ(p->AbreviationNom.VersChaine(), u"DUPO");
    EXPECT_EQ(p->Infos.VersChaine(), u"salle 12");
    EXPECT_EQ(p->NumeroIndividu.VersChaine(), u"0123456789");
    EXPECT_EQ(p->LieuNaissance.VersChaine(), u"Besançon");
    EXPECT_EQ(p->Diplome.VersChaine(), u"Agrégation");
    EXPECT_EQ(p->Commentaire.VersChaine(), u"Commentaire");
    EXPECT_EQ(p->NumeroInsee.VersChaine(), u"1234567890123");
    // Numbers.
    EXPECT_EQ(p->NombreDoccurences, 2u);
    EXPECT_DOUBLE_EQ(p->QuotiteAnnuelle.VersReel(), 1.5);
    EXPECT_DOUBLE_EQ(p->QuotiteService.VersReel(), 0.75);
    EXPECT_DOUBLE_EQ(p->QuotiteServiceRendu.VersReel(), c.taille == 1324 ? 0.5 : 0.0);
    EXPECT_DOUBLE_EQ(p->MaxHeuresServices.VersReel(), 0.8);
    EXPECT_TRUE(p->RemplacantPotentiel);
    EXPECT_EQ(p->NombreHeuresP1, 18u);
    EXPECT_DOUBLE_EQ(p->DateNaissance, 28000.5);
    EXPECT_DOUBLE_EQ(p->DateEntreeEchelon, 44000);
    EXPECT_DOUBLE_EQ(p->NoteInspection, 17.25);
    // References; the establishment translates to none.
    EXPECT_EQ(p->NumeroCivilite, e.Mme);
    EXPECT_EQ(p->NumeroDiscipline, e.Lettres);
    EXPECT_EQ(p->NumeroStatut, e.Statut);
    EXPECT_EQ(p->NumeroEtablissementVS, 0u);
    EXPECT_EQ(p->NumeroMatierePref, e.Matiere);
    EXPECT_EQ(p->NumeroAutorisation, e.Profil1);
    EXPECT_EQ(p->NumeroInspecteur, c.taille == 680 ? 0u : e.Inspecteur);
    // The constraints, made locally.
    const ms::TypeContraintesProfesseur* k = e.Base.Contraintes->Lire(p->NumeroContraintes);
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->TravailEnDemiJournee);
    EXPECT_EQ((std::vector<Cardinal>{k->MaxHeuresParJour, k->MaxHeuresMatin, k->MaxHeuresApresMidi,
                                     k->MaxMatinsTravailles, k->MaxApresMidisTravailles, k->JoursLibresGarantis,
                                     k->DemiJoursLibresGarantis, k->JoursEcourtesAuPlusTotGarantis,
                                     k->NombreHeuresEcourteesAuPlusTot, k->JoursEcourtesAuPlusTardGarantis,
                                     k->NombreHeuresEcourteesAuPlusTard}),
              (std::vector<Cardinal>{6, 4, 3, 5, 4, 1, 2, 7, 2, 9, 3}));
    const bool demiPension = c.taille >= 752;
    EXPECT_EQ(k->JoursConcernesDemiPension.Contient(0), demiPension);
    EXPECT_EQ(k->JoursConcernesDemiPension.Contient(2), demiPension);
    EXPECT_EQ(k->JoursConcernesDemiPension.Nombre(), demiPension ? 2u : 0u);
    // The contact, made locally.
    const ms::TypeCoordonnees* contact = e.Base.Coordonnees->Lire(p->NumeroCoordonnees);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->EMail, u"j.dupont@exemple.fr");
    EXPECT_TRUE(contact->EMailAutorise);
    EXPECT_TRUE(contact->SMSAutorise);
    // Three logins through the service, of kinds 0, 1 and 3, for the staff.
    ASSERT_EQ(e.Logins->Modeles.size(), 3u);
    const TypeGenreAuthentifiant genres[] = {TypeGenreAuthentifiant::GAut_Marvix, TypeGenreAuthentifiant::GAut_ENT,
                                             TypeGenreAuthentifiant::GAut_Brisquet};
    const Cardinal numeros[] = {p->NumeroAuthentifiant, p->NumeroAuthentifiantENT, p->NumeroAuthentifiantBrisquet};
    for (size_t i = 0; i < 3; ++i) {
      const ms::TypeAuthentifiant& a = e.Logins->Modeles[i];
      EXPECT_EQ(a.GenreAuthentifiant, genres[i]);
      EXPECT_EQ(a.GenreConnexion, ms::TypeGenreConnexion::GConnex_PersonnelProfs);
      // The initial password of its kind: six characters drawn for the
      // product's own login, empty for the others.
      EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse).size(), i == 0 ? 6u : 0u);
      EXPECT_NE(numeros[i], 0u);
      ASSERT_NE(e.Base.Authentifiants->Lire(numeros[i]), nullptr);
      EXPECT_EQ(e.Base.Authentifiants->Lire(numeros[i])->GenreAuthentifiant, genres[i]);
    }
    EXPECT_NE(core::LoginCrypteVersChaine(e.Logins->Modeles[0].Login), u"");
  }
}

TEST(OldTeacherLayouts, TimetablingContactOnlyWithAnEmailOrTheSmsConsent) {
  const struct {
    const char16_t* email;
    uint8_t sms;
    bool contact, emailAutorise;
  } cas[] = {{u"", 0, false, false}, {u"", 1, true, false}, {u"a@b.fr", 0, true, true}, {u"", 0xA7, true, false}};
  for (const size_t taille : {size_t{752}, size_t{1324}})
    for (const auto& c : cas) {
      SCOPED_TRACE(platform::U8(String(c.email)) + " " + std::to_string(c.sms) + " " + std::to_string(taille));
      TEssai e(P::Tzq_ZKT, taille == 752 ? TypeVersion(14, 0, 50, 0) : TypeVersion(14, 0, 99, 0));
      TZkt z;
      z.email = c.email;
      z.sms = c.sms;
      const Cardinal avant = e.Base.Coordonnees->NombreArticles();
      ASSERT_EQ(e.LireUn(Zkt(taille, z)), u"");
      const ms::TypeProfesseur* p = e.Professeur(31);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(e.Base.Coordonnees->NombreArticles(), avant + (c.contact ? 1 : 0));
      if (!c.contact) {
        ms::TypeProfesseur initial;
        e.Base.Professeurs->InitialiserArticle(initial);
        EXPECT_EQ(p->NumeroCoordonnees, initial.NumeroCoordonnees);
        continue;
      }
      const ms::TypeCoordonnees* k = e.Base.Coordonnees->Lire(p->NumeroCoordonnees);
      ASSERT_NE(k, nullptr);
      EXPECT_TRUE(k->SMSAutorise == (c.sms != 0));
      EXPECT_EQ(k->EMailAutorise, c.emailAutorise);
    }
}

TEST(OldTeacherLayouts, TimetablingEmptyCivilityAndOldEmptyDisciplineKeepTheRowsOwn) {
  TEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  TZkt z;
  z.civilite = 7;     // blank
  z.discipline = 9;   // the timetabling bases' empty discipline
  ASSERT_EQ(e.LireUn(Zkt(752, z)), u"");
  const ms::TypeProfesseur* p = e.Professeur(31);
  ASSERT_NE(p, nullptr);
  ms::TypeProfesseur initial;
  e.Base.Professeurs->InitialiserArticle(initial);
  EXPECT_EQ(p->NumeroCivilite, initial.NumeroCivilite);
  EXPECT_EQ(p->NumeroDiscipline, initial.NumeroDiscipline);
  EXPECT_NE(p->NumeroDiscipline, e.DisciplineVide);
  // A discipline of ident 0 is an error; the row is kept.
  TEssai f(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  z.discipline = 0;
  const String erreur = f.LireUn(Zkt(752, z));
  EXPECT_TRUE(TEssai::Contient(erreur, u"Erreur conversion")) << platform::U8(erreur);
  EXPECT_NE(f.Professeur(31), nullptr);
}

TEST(OldTeacherLayouts, TimetablingTeachersAreKeptThroughTheEmptyEstablishmentTranslator) {
  // Registered for the timetabling product before 16 only.
  const struct {
    P produit;
    TypeVersion version;
    bool attendu;
  } cas[] = {{P::Tzq_ZKT, TypeVersion(13, 0, 4, 0), true},
             {P::Tzq_ZKT, TypeVersion(15, 9, 0, 0), true},
             {P::Tzq_ZKT, TypeVersion(16, 0, 0, 0), false},
             {P::Tzq_VELMARE, TypeVersion(11, 5, 0, 0), false}};
  for (const auto& c : cas) {
    TEssai e(c.produit, c.version);
    auto* table = dynamic_cast<TNetXiCommunProduits*>(e.Net.Professeurs());
    ASSERT_NE(table, nullptr);
    core::TDictionnaireConvertisseurs* d = table->Convertisseurs();
    EXPECT_EQ(d && d->ContainsKey(kTranslateurEtablissementVSAvantMarvix), c.attendu)
        << platform::U8(c.version.VersChaine(4));
  }
  // Every old establishment reads as none, without error, and the teacher
  // keeps its rows.
  TEssai e(P::Tzq_ZKT, TypeVersion(13, 9, 0, 0));
  auto s = e.Section();
  TZkt z;
  s.Ajouter(Zkt(744, z));
  z.ident = 32;
  z.nom = u"Durand";
  s.Ajouter(Zkt(744, z));
  ASSERT_EQ(e.Lire(s), u"");
  for (const Cardinal ident : {31u, 32u}) {
    const ms::TypeProfesseur* p = e.Professeur(ident);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NumeroEtablissementVS, 0u);
    EXPECT_NE(p->NumeroContraintes, 0u);
  }
  EXPECT_EQ(e.Logins->Modeles.size(), 6u);
}

// The translator is found once for the read: what it records reaches each
// row, an old establishment it does not record reads as none.
TEST(OldTeacherLayouts, OldEstablishmentsReadAsTheTranslatorRecordsThem) {
  TEssai e(P::Tzq_ZKT, TypeVersion(13, 9, 0, 0));
  ms::TypeEtablissement lycee;
  lycee.Nom = u"Lycée Pasteur";
  const Cardinal pasteur = e.Base.Etablissements->CreerCS(lycee);
  const Cardinal ident = e.Base.Etablissements->NumeroEnIdent(pasteur);
  ASSERT_NE(ident, 0u);
  auto* table = dynamic_cast<TNetXiCommunProduits*>(e.Net.Professeurs());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->Convertisseurs(), nullptr);
  table->Convertisseurs()->AjouterTranslation(kTranslateurEtablissementVSAvantMarvix, 77, ident);
  auto s = e.Section();
  TZkt z;
  s.Ajouter(Zkt(744, z));  // old establishment 77
  z.ident = 32;
  z.nom = u"Durand";
  z.etablissement = 78;
  s.Ajouter(Zkt(744, z));
  ASSERT_EQ(e.Lire(s), u"");
  ASSERT_NE(e.Professeur(31), nullptr);
  ASSERT_NE(e.Professeur(32), nullptr);
  EXPECT_EQ(e.Professeur(31)->NumeroEtablissementVS, pasteur);
  EXPECT_EQ(e.Professeur(32)->NumeroEtablissementVS, 0u);
}

TEST(OldTeacherLayouts, EachReaderFirstMakesTheBuiltInRowsItsRowsNeed) {
  const struct {
    P produit;
    TypeVersion version;
    const char16_t *table, *autre;
  } cas[] = {{P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), u"AUTORISATIONPROFESSEUR", u"STATUT"},
             {P::Tzq_VELMARE, TypeVersion(11, 5, 0, 0), u"STATUT", u"AUTORISATIONPROFESSEUR"}};
  for (const auto& c : cas) {
    TEssai e(c.produit, c.version);
    auto temoin = core::CreerRef<TGestionnaireTemoin>();
    auto autre = core::CreerRef<TGestionnaireTemoin>();
    dynamic_cast<objectdb::TNetXi*>(e.Net.GetNetDonneeDuNom(c.table))->FGestionnaireArticlesInitiaux = temoin;
    dynamic_cast<objectdb::TNetXi*>(e.Net.GetNetDonneeDuNom(c.autre))->FGestionnaireArticlesInitiaux = autre;
    ASSERT_EQ(e.Lire(e.Section()), u"");
    EXPECT_EQ(temoin->Appels, std::vector<bool>{false}) << platform::U8(c.table);  // creating, not only searching
    EXPECT_TRUE(autre->Appels.empty());
  }
}

TEST(OldTeacherLayouts, ADamagedAnsiLengthRefusesItsRowAndKeepsTheNext) {
  TEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  auto s = e.Section();
  TEnregistrementAncien abime = Zkt(752);
  TEnregistrementAncien r(752);
  // The same record with a length byte of 200 in the 31-byte name.
  std::vector<uint8_t> octets = abime.Octets();
  octets[4] = 200;
  r.Bloc(0, octets.data(), octets.size());
  s.Ajouter(r);
  TZkt z;
  z.ident = 32;
  z.nom = u"Durand";
  s.Ajouter(Zkt(752, z));
  EXPECT_NE(e.Lire(s), u"");
  EXPECT_EQ(e.Professeur(31), nullptr);
  EXPECT_NE(e.Professeur(32), nullptr);
}

// ---- this product's layouts ----

struct TVlq {
  Cardinal ident = 21;
  Cardinal autorisation = 4;
  uint8_t historique = 0;
  Cardinal infos = 0;
  Cardinal discipline = 10;
};

TEnregistrementAncien Vlq12(const TVlq& v, const core::TypeMotDePasseCrypte& AMotDePasse) {
  TEnregistrementAncien r(150);
  r.Cardinal32(0, v.ident).Cardinal32(4, v.autorisation).ChaineCourte(8, 30, u"Lefèvre").ChaineCourte(70, 16, u"Anaïs");
  r.Cardinal32(104, 6).Cardinal32(108, 3).Bloc(112, &AMotDePasse, 28).Octet(140, 1).Octet(141, v.historique);
  r.Cardinal32(142, v.infos).Cardinal32(146, v.discipline);
  return r;
}
TEnregistrementAncien Vlq11(const TVlq& v, const std::array<core::Byte, 16>& AMotDePasse) {
  TEnregistrementAncien r(92);
  r.Cardinal32(0, v.ident).Cardinal32(4, v.autorisation).Ansi(8, 31, u"Lefèvre").Ansi(39, 17, u"Anaïs");
  r.Cardinal32(56, 6).Cardinal32(60, 3).Bloc(64, AMotDePasse.data(), 16).Octet(80, 1).Octet(81, v.historique);
  r.Cardinal32(84, v.infos).Cardinal32(88, v.discipline);
  return r;
}
TEnregistrementAncien VlqBrisquet(const TVlq& v, const std::array<core::Byte, 16>& AMotDePasse) {
  TEnregistrementAncien r(92);
  r.Cardinal32(0, v.ident).Cardinal32(4, v.autorisation).Octet(8, 1).Ansi(9, 31, u"Lefèvre");
  r.Ansi(40, 20, u"Anaïs-Marie-Clémenc").Cardinal32(60, 6).Cardinal32(64, 3).Bloc(68, AMotDePasse.data(), 16);
  r.Octet(84, 1).Octet(85, v.historique).Cardinal32(88, v.infos);
  return r;
}

TEST(OldTeacherLayouts, ThisProductsRowsReadTheirFieldsAndMakeTheTeacherEditionLogin) {
  const core::TypeMotDePasseCrypte motDePasse = core::ChaineVersMotDePasseCrypteExact(u"Tulipe");
  const auto ancien = core::essai::BlocAncien<16>("abc");
  const struct {
    TypeVersion version;
    bool brisquet;
    const char16_t* classe;
    const char16_t *prenom, *motDePasse;
  } cas[] = {{TypeVersion(11, 5, 0, 0), false, u"TNetProfesseurVLQAvant12_0_0", u"Anaïs", u"Tulipe"},
             {TypeVersion(10, 5, 0, 0), false, u"TNetProfesseurVLQAvant11_0_0", u"Anaïs", u"ABC"},
             {TypeVersion(10, 5, 0, 0), true, u"TNetProfesseurBrisquetVLQAvant11_0_0", u"Anaïs-Marie-Clém",
              u"ABC"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.classe));
    TEssai e(P::Tzq_VELMARE, c.version, c.brisquet);
    ASSERT_EQ(e.Net.Professeurs()->ClassName(), c.classe);
    const TVlq v;
    const TEnregistrementAncien r =
        c.version.NoVersion == 11 ? Vlq12(v, motDePasse) : c.brisquet ? VlqBrisquet(v, ancien) : Vlq11(v, ancien);
    const Cardinal contraintes = e.Base.Contraintes->NombreArticles();
    const String erreur = e.LireUn(r);
    ASSERT_EQ(erreur, u"") << platform::U8(erreur);
    const ms::TypeProfesseur* p = e.Professeur(21);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom.VersChaine(), u"Lefèvre");
    EXPECT_EQ(p->Prenom.VersChaine(), c.prenom);
    EXPECT_EQ(p->NumeroAutorisation, e.Profil);
    EXPECT_EQ(p->NumeroCivilite, e.Mme);
    EXPECT_EQ(p->NumeroGeneration, 3u);
    ms::TypeProfesseur initial;
    e.Base.Professeurs->InitialiserArticle(initial);
    EXPECT_EQ(p->NumeroDiscipline, c.brisquet ? initial.NumeroDiscipline : e.Lettres);
    // The teacher-edition login, its password upper-cased from the old form.
    ASSERT_EQ(e.Logins->Modeles.size(), 1u);
    const ms::TypeAuthentifiant& a = e.Logins->Modeles[0];
    EXPECT_EQ(a.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_Brisquet);
    EXPECT_EQ(a.GenreConnexion, ms::TypeGenreConnexion::GConnex_PersonnelProfs);
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse), c.motDePasse);
    EXPECT_TRUE(a.MasquerMDP);
    EXPECT_NE(p->NumeroAuthentifiantBrisquet, 0u);
    // The constraints, made locally; the old ident kept as its own.
    EXPECT_EQ(e.Base.Contraintes->NombreArticles(), contraintes + 1);
    EXPECT_NE(e.Base.Contraintes->Lire(p->NumeroContraintes), nullptr);
    ASSERT_NE(e.Separation(), nullptr);
    const TypeRessourceHistorique t = e.Separation()->TranslaterRessource(21);
    EXPECT_EQ(t.IdentRessource, 21u);
    EXPECT_FALSE(t.Historique);
  }
}

TEST(OldTeacherLayouts, APastYearTeacherLeavesTheTeachersForItsOwnTable) {
  for (const bool avant11 : {false, true}) {
    TEssai e(P::Tzq_VELMARE, avant11 ? TypeVersion(10, 5, 0, 0) : TypeVersion(11, 5, 0, 0));
    TVlq v;
    v.historique = 1;
    auto s = e.Section();
    s.Ajouter(avant11 ? Vlq11(v, core::essai::BlocAncien<16>("abc")) : Vlq12(v, core::TypeMotDePasseCrypte()));
    v.ident = 22;
    v.historique = 0;
    s.Ajouter(avant11 ? Vlq11(v, core::essai::BlocAncien<16>("abc")) : Vlq12(v, core::TypeMotDePasseCrypte()));
    ASSERT_EQ(e.Lire(s), u"");
    EXPECT_EQ(e.Professeur(21), nullptr);
    EXPECT_NE(e.Professeur(22), nullptr);
    ASSERT_EQ(e.Base.Historiques->NombreArticles(), 1u);
    const ms::TypeProfesseurHistorique* h = e.Base.Historiques->Lire(1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Nom, u"Lefèvre");
    EXPECT_EQ(h->Prenom, u"Anaïs");
    EXPECT_EQ(h->NumeroCivilite, e.Mme);
    const TypeRessourceHistorique ancien = e.Separation()->TranslaterRessource(21);
    EXPECT_EQ(ancien.IdentRessource, h->Ident);
    EXPECT_TRUE(ancien.Historique);
    const TypeRessourceHistorique present = e.Separation()->TranslaterRessource(22);
    EXPECT_EQ(present.IdentRessource, 22u);
    EXPECT_FALSE(present.Historique);
    // Only the teacher that stays gets a login.
    EXPECT_EQ(e.Logins->Modeles.size(), 1u);
  }
}

TEST(OldTeacherLayouts, BeforeTwelveAMissingOrUnknownProfileIsProfile1) {
  const struct {
    Cardinal ident;
    bool profil1;
  } cas[] = {{4, false}, {0, true}, {99, true}};
  for (const auto& c : cas) {
    TEssai e(P::Tzq_VELMARE, TypeVersion(11, 5, 0, 0));
    TVlq v;
    v.autorisation = c.ident;
    ASSERT_EQ(e.LireUn(Vlq12(v, core::TypeMotDePasseCrypte())), u"");
    ASSERT_NE(e.Professeur(21), nullptr);
    EXPECT_EQ(e.Professeur(21)->NumeroAutorisation, c.profil1 ? e.Profil1 : e.Profil) << c.ident;
  }
  // Before 11 the profile is required.
  TEssai e(P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0));
  TVlq v;
  v.autorisation = 0;
  const String erreur = e.LireUn(Vlq11(v, core::essai::BlocAncien<16>("abc")));
  EXPECT_TRUE(TEssai::Contient(erreur, u"Erreur conversion")) << platform::U8(erreur);
}

// ---- the old teacher information (step 9) ----

struct TAvecInfos : TEssai {
  TAvecInfos() : TEssai(P::Tzq_VELMARE, TypeVersion(11, 5, 0, 0)) {
    Infos = Base.Ajouter(std::make_unique<TXiInfosProfesseurVlqAvantMarvix>());
    const char16_t* logins[] = {u"anais.lefevre", u"1RAZ-ent", u"cas.lefevre"};
    for (int i = 0; i < 3; ++i) {
      ms::TypeAuthentifiant a;
      Base.Authentifiants->InitialiserArticle(a);
      a.GenreAuthentifiant = i == 0 ? TypeGenreAuthentifiant::GAut_Marvix
                             : i == 1 ? TypeGenreAuthentifiant::GAut_ENT
                                      : TypeGenreAuthentifiant::GAut_CAS;
      a.Login = core::ChaineVersLoginCrypte(logins[i]);
      a.GenreModifMDP = ms::TypeModificationMotDePasse::TMMDP_Utilisateur;
      Login[i] = Base.CreerSous(Base.Authentifiants, 60 + i, a);
    }
    TypeInfosProfesseurVlqAvantMarvix info;
    info.NumeroAuthentifiant = Login[0];
    info.NumeroAuthentifiantENT = Login[1];
    info.NumeroAuthentifiantCAS = Login[2];
    info.NUMEN = u"NUMEN-0123456789-TROP";
    info.ParametresInternet = u"param";
    info.DestinataireInfosGenerales = true;
    info.DestinataireInfosParents = true;
    info.ConsultationCDTAutorisee = true;
    info.CodeProfesseur = u"CP21";
    info.DateDerniereTentativeAuthentification = 45000.25;
    for (size_t i = 0; i < 11; ++i) info.TentativeConnexionCompteAvecEchec[i] = static_cast<core::Word>(i + 1);
    Base.CreerSous(Infos, 50, info);
  }
  TXiInfosProfesseurVlqAvantMarvix* Infos = nullptr;
  Cardinal Login[3] = {};
};

TEST(OldTeacherLayouts, TheOldInformationRowGivesTheLoginsAndSettings) {
  TAvecInfos e;
  TVlq v;
  v.infos = 50;
  const String erreur = e.LireUn(Vlq12(v, core::TypeMotDePasseCrypte()));
  ASSERT_EQ(erreur, u"") << platform::U8(erreur);
  const ms::TypeProfesseur* p = e.Professeur(21);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NumeroAuthentifiant, e.Login[0]);
  EXPECT_EQ(p->NumeroAuthentifiantENT, e.Login[1]);
  EXPECT_EQ(p->NumeroAuthentifiantCAS, e.Login[2]);
  EXPECT_EQ(p->NUMEN.VersChaine(), u"NUMEN-0123456789");
  EXPECT_EQ(p->ParametresInternet.VersChaine(), u"param");
  EXPECT_TRUE(p->DestinataireInfosGenerales);
  EXPECT_TRUE(p->DestinataireInfosParent);
  EXPECT_TRUE(p->ConsultationCDTAutorisee);
  EXPECT_EQ(p->CodeProfesseur.VersChaine(), u"CP21");
  EXPECT_DOUBLE_EQ(p->DateDerniereTentativeAuthentification, 45000.25);
  EXPECT_EQ(p->TentativeConnexionCompteAvecEchec[10], 11);
  // Only the login marked for renewal is written back, with a fresh
  // initial login and the modification date.
  ASSERT_EQ(e.Logins->Modifies.size(), 1u);
  EXPECT_EQ(e.Logins->Modifies[0].first, e.Login[1]);
  const ms::TypeAuthentifiant& renouvele = e.Logins->Modifies[0].second;
  EXPECT_FALSE(core::LoginCrypteVersChaine(renouvele.Login).starts_with(u"1RAZ"));
  EXPECT_EQ(renouvele.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_ENT);
  EXPECT_EQ(renouvele.GenreModifMDP, ms::TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_TRUE(e.Logins->DatesActualisees);
  // Then the teacher-edition login and the constraints.
  EXPECT_EQ(e.Logins->Modeles.size(), 1u);
  EXPECT_NE(p->NumeroContraintes, 0u);
}

TEST(OldTeacherLayouts, AMissingInformationRowStopsTheLaterSteps) {
  TAvecInfos e;
  TVlq v;
  v.infos = 51;
  const Cardinal contraintes = e.Base.Contraintes->NombreArticles();
  const String erreur = e.LireUn(Vlq12(v, core::TypeMotDePasseCrypte()));
  // The ident's conversion error, then the step's own.
  EXPECT_TRUE(TEssai::Contient(erreur, u"IDENT = 51")) << platform::U8(erreur);
  EXPECT_TRUE(TEssai::Contient(erreur, u"Récupération des données infos Professeur non faites"));
  EXPECT_FALSE(TEssai::Contient(erreur, u"AuthentifiantBrisquet"));
  EXPECT_TRUE(e.Logins->Modeles.empty());
  EXPECT_TRUE(e.Logins->Modifies.empty());
  EXPECT_EQ(e.Base.Contraintes->NombreArticles(), contraintes);
}

TEST(OldTeacherLayouts, ARaisingLoginServiceReportsTheTeacherEditionLogin) {
  TEssai e(P::Tzq_VELMARE, TypeVersion(11, 5, 0, 0));
  e.Logins->Lever = true;
  essai::TJournauxCaptures journaux;
  const Cardinal contraintes = e.Base.Contraintes->NombreArticles();
  const String erreur = e.LireUn(Vlq12(TVlq(), core::ChaineVersMotDePasseCrypte(u"Tulipe")));
  journaux.Retirer();
  EXPECT_TRUE(TEssai::Contient(erreur, u"Pb conversion base")) << platform::U8(erreur);
  EXPECT_TRUE(TEssai::Contient(erreur, u"Créetion de AuthentifiantBrisquet imposssible"));
  EXPECT_FALSE(TEssai::Contient(erreur, u"TULIPE"));
  EXPECT_FALSE(TEssai::Contient(journaux.Texte, u"TULIPE"));
  const ms::TypeProfesseur* p = e.Professeur(21);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NumeroAuthentifiantBrisquet, 0u);
  // The constraints step no longer runs.
  EXPECT_EQ(e.Base.Contraintes->NombreArticles(), contraintes);
}

}  // namespace
}  // namespace formats::shared::professeur_anciens_test
