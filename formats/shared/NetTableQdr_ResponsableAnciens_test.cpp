// The older guardian layouts read from byte-exact fixtures: the rows, the
// contact and login rows they make through the services, the consent to
// teachers' e-mail they record, and what they report.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/BlocsCodesAnciens_test.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Responsable.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "formats/shared/ServicesResponsableEssai_test.h"
#include "platform/Texte.h"

namespace formats::shared::responsable_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TPersonnesEssai;
namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

class TServiceVilleRespEssai : public core::TObjetInterfacable, public virtual mc::IServiceVille {
 public:
  explicit TServiceVilleRespEssai(ms::TXiVille* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeVille&, Cardinal&) override {}
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override {
    ms::TypeVille v;
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = essai::CreerSousNouvelIdent(FTable, v);
  }
  void ModifierLibelle(Cardinal, const String&) override {}
  void ModifierDepartement(Cardinal, Cardinal) override {}
  void ModifierCodeCommuneInsee(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceVille>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiVille* FTable;
};

// A base of AProduit at AVersion with the referenced rows (town 33,
// country 32, civilities 34 "Mme" and 37 blank, situation 35, profession
// 36) and the contact, login and town services.
struct TResponsables : essai::TAvecSections<TPersonnesEssai> {
  TResponsables(P AProduit, const TypeVersion& AVersion) : TAvecSections(AProduit, AVersion) {
    ms::TypePays p;
    p.Ident = 32;
    p.Nom = u"France";
    Base.Creer(Base.Pays, p);
    ms::TypeVille v;
    v.Ident = 33;
    v.Libelle = u"Toulouse";
    Base.Creer(Base.Villes, v);
    ms::TypeCivilite c;
    c.Ident = 34;
    c.Nom = u"Mme";
    Base.Creer(Base.Civilites, c);
    c.Ident = 37;
    c.Nom = u"  ";
    Base.Creer(Base.Civilites, c);
    ms::TypeSituation s;
    s.Ident = 35;
    s.LibelleLong = u"Mariée";
    Base.Creer(Base.Situations, s);
    ms::TypeProfession pr;
    pr.Ident = 36;
    pr.LibelleLong = u"Infirmière";
    Base.Creer(Base.Professions, pr);
    Contacts = core::CreerRef<essai::TServiceCoordonneesEssai>(Base.Coordonnees);
    Logins = core::CreerRef<essai::TServiceAuthentifiantEssai>(Base.Authentifiants);
    Villes = core::CreerRef<TServiceVilleRespEssai>(Base.Villes);
    Base.Recenser<mc::IServiceCoordonnees>(Contacts);
    Base.Recenser<mc::IServiceAuthentifiant>(Logins);
    Base.Recenser<mc::IServiceVille>(Villes);
  }
  String LireUn(const TEnregistrementAncien& AEnregistrement) {
    auto s = Section(u"RESPONSABLE");
    s.Ajouter(AEnregistrement);
    return Lire(u"RESPONSABLE", s.Octets(100));
  }
  const ms::TypeResponsable* Responsable(Cardinal AIdent) { return Ligne(Base.Responsables, AIdent); }
  TConvertisseurRespAccepteEMailProf* Accepte() { return ConvertisseurRespAccepteEMailProf(Table(u"RESPONSABLE")); }
  Cardinal Numero(objectdb::TXiClientServeur_* ATable, Cardinal AIdent) { return ATable->IdentEnNumero(AIdent); }

  TRef<essai::TServiceCoordonneesEssai> Contacts;
  TRef<essai::TServiceAuthentifiantEssai> Logins;
  TRef<TServiceVilleRespEssai> Villes;
};

String NomClasse(P AProduit, const TypeVersion& AVersion) {
  return ClasseSelonRegles(AProduit, AVersion, ReglesFormatResponsable(), ClasseNetXi<TNetResponsable>())->Nom;
}

TEST(OldGuardianLayouts, EachVersionSelectsItsLayout) {
  const struct {
    P produit;
    TypeVersion version;
    const char16_t* classe;
  } cas[] = {
      {P::Tzq_ZKT, TypeVersion(13, 9, 0, 0), u"TNetResponsableZKTAvant1400"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 1, 0), u"TNetResponsableZKTAvant1402"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 2, 0), u"TNetResponsableZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0), u"TNetResponsableZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"TNetResponsableZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(15, 5, 0, 0), u"TNetResponsableZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(16, 5, 0, 0), u"TNetResponsableZKTAvant1700"},
      {P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), u"TNetResponsable"},
      {P::Tzq_VELMARE, TypeVersion(11, 99, 0, 0), u"TNetResponsableVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), u"TNetResponsable"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    EXPECT_EQ(NomClasse(c.produit, c.version), c.classe);
    // The registered table is of that class.
    TPersonnesEssai e(c.produit, c.version);
    ASSERT_NE(e.Table(u"RESPONSABLE"), nullptr);
    EXPECT_EQ(String(e.Table(u"RESPONSABLE")->ClasseType()->Nom), c.classe);
  }
}

TEST(OldGuardianLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetResponsableZKTAvant1400>(),
                                  TailleBrute<TypeNetResponsableZKTAvant1402>(),
                                  TailleBrute<TypeNetResponsableZKTAvant1500>(),
                                  TailleBrute<TypeNetResponsableZKTAvant1600>(),
                                  TailleBrute<TypeNetResponsableVlqAvant12>()}),
            (std::vector<Integer>{348, 360, 364, 667, 1021}));
}

// A timetabling ANSI record of ASize bytes (348, 360 or 364) from its table.
TEnregistrementAncien ResponsableAnsi(size_t ATaille, Cardinal AIdent, const std::array<core::Byte, 16>& AMotDePasse) {
  TEnregistrementAncien r(ATaille);
  r.Cardinal32(0, AIdent).Ansi(4, 21, u"Dupré").Ansi(25, 26, u"Anne-Lise");
  r.Ansi(51, 33, u"3 rue Haute").Ansi(84, 33, u"").Ansi(117, 33, u"Bât. C").Ansi(150, 33, u"");
  r.Ansi(183, 9, u"31000").Cardinal32(192, 33).Cardinal32(196, 32).Ansi(200, 51, u" anne@exemple.fr ");
  r.Octet(251, 1).Octet(252, 1).Bloc(253, AMotDePasse.data(), 16);
  r.Ansi(269, 21, u"05 61 00 00 00").Ansi(290, 21, u"06 12 34 56 78").Ansi(311, 21, u"");
  r.Cardinal32(332, 34).Cardinal32(336, 35).Cardinal32(340, 36).Octet(344, 1);
  if (ATaille >= 360) r.Cardinal32(348, 3).Cardinal32(352, static_cast<Cardinal>(-2)).Octet(356, 1).Octet(357, 1);
  if (ATaille >= 364) r.Cardinal32(360, 4242);
  return r;
}

TEST(OldGuardianLayouts, TimetablingAnsiLayoutsMakeTheContactAndBothLogins) {
  const struct {
    TypeVersion version;
    size_t taille;
  } cas[] = {{TypeVersion(13, 9, 0, 0), 348}, {TypeVersion(14, 0, 1, 0), 360}, {TypeVersion(14, 0, 50, 0), 364}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.taille);
    TResponsables e(P::Tzq_ZKT, c.version);
    ASSERT_FALSE(e.Table(u"RESPONSABLE")->GetInfosArticle().ChampsContigus);
    ASSERT_EQ(e.LireUn(ResponsableAnsi(c.taille, 7, core::essai::BlocAncien<16>("secret"))), u"");
    const ms::TypeResponsable* r = e.Responsable(7);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Nom, u"Dupré");
    EXPECT_EQ(r->Prenoms, u"Anne-Lise");
    EXPECT_EQ(r->NumeroCivilite, e.Numero(e.Base.Civilites, 34));
    // Before 14.0.2 the situation and profession numbers are not read, nor the figures.
    const bool avecFigures = c.taille >= 360;
    EXPECT_EQ(r->NumeroSituation, avecFigures ? e.Numero(e.Base.Situations, 35) : 0u);
    EXPECT_EQ(r->NumeroProfession, avecFigures ? e.Numero(e.Base.Professions, 36) : 0u);
    EXPECT_EQ(r->NbEnfantsACharge, avecFigures ? 3u : 0u);
    EXPECT_EQ(r->NbEnfantsSecondDegre, 0u);  // a negative count reads 0
    EXPECT_EQ(r->EstDelegue, avecFigures);
    // What the layout does not carry keeps the row initialisation's value.
    EXPECT_EQ(r->IdentSconet, c.taille == 364 ? 4242u : ms::kIdentSconetAucun);
    EXPECT_TRUE(r->EstExtrait);
    EXPECT_TRUE(r->DestinataireInfosGenerales);
    // The contact row.
    ASSERT_EQ(e.Contacts->Modeles.size(), 1u);
    const ms::TypeCoordonnees& k = e.Contacts->Modeles[0];
    EXPECT_EQ(k.Adresse1, u"3 rue Haute");
    EXPECT_EQ(k.Adresse3, u"Bât. C");
    EXPECT_EQ(k.CodePostal, u"31000");
    EXPECT_EQ(k.NumeroVille, e.Numero(e.Base.Villes, 33));
    EXPECT_EQ(k.NumeroPays, e.Numero(e.Base.Pays, 32));
    EXPECT_EQ(k.EMail, u" anne@exemple.fr ");
    EXPECT_TRUE(k.EMailAutorise);
    EXPECT_EQ(k.TelephoneFixe, u"05 61 00 00 00");
    EXPECT_EQ(k.TelephonePortable.Numero, u"06 12 34 56 78");
    // The mobile prefix is the new contact row's.
    ms::TypeCoordonnees neuf;
    e.Base.Coordonnees->InitialiserArticle(neuf);
    EXPECT_EQ(k.TelephonePortable.Indicatif, neuf.TelephonePortable.Indicatif);
    EXPECT_TRUE(k.SMSAutorise);
    EXPECT_EQ(k.AdressePrivee, avecFigures);  // false before 14.0.2
    EXPECT_NE(r->NumeroCoordonnees, 0u);
    // The main login from the upper-cased old password, hidden; the
    // regional workspace's with the empty password.
    ASSERT_EQ(e.Logins->Modeles.size(), 2u);
    const ms::TypeAuthentifiant& principal = e.Logins->Modeles[0];
    EXPECT_EQ(principal.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_Marvix);
    EXPECT_EQ(principal.GenreConnexion, ms::TypeGenreConnexion::GConnex_Resp);
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(principal.MotDePasse), u"SECRET");
    EXPECT_TRUE(principal.MasquerMDP);
    const ms::TypeAuthentifiant& ent = e.Logins->Modeles[1];
    EXPECT_EQ(ent.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_ENT);
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(ent.MotDePasse), u"");
    EXPECT_FALSE(ent.MasquerMDP);
    EXPECT_NE(r->NumeroAuthentifiant, 0u);
    EXPECT_NE(r->NumeroAuthentifiantENT, 0u);
    EXPECT_NE(r->NumeroAuthentifiant, r->NumeroAuthentifiantENT);
    ASSERT_NE(e.Accepte(), nullptr);
    EXPECT_FALSE(e.Accepte()->Translater(7));
  }
}

// The UTF-16 timetabling record before 16, from its table.
TEnregistrementAncien Responsable1600(Cardinal AIdent) {
  core::TypeMotDePasseCrypteAvant1600 mdp;
  mdp.FValeurCryptee = core::essai::BlocAncien<28>("Tulipe");
  TEnregistrementAncien r(667);
  r.Cardinal32(0, AIdent).ChaineCourte(4, 20, u"Lefèvre").ChaineCourte(46, 25, u"Jean");
  r.ChaineCourte(98, 32, u"").ChaineCourte(164, 32, u"12 allée des Pins").ChaineCourte(230, 32, u"")
      .ChaineCourte(296, 32, u"");
  r.ChaineCourte(362, 5, u"69001").Cardinal32(374, 33).Cardinal32(378, 0).ChaineCourte(382, 50, u"  ");
  r.Octet(484, 0).Octet(485, 1).Bloc(486, &mdp, 28);
  r.ChaineCourte(514, 20, u"").ChaineCourte(556, 20, u"").ChaineCourte(598, 20, u"04 00 00 00 00");
  r.Cardinal32(640, 37).Cardinal32(644, 35).Cardinal32(648, 0).Octet(652, 0);
  r.Cardinal32(653, 1).Cardinal32(657, static_cast<Cardinal>(-5)).Octet(661, 0).Octet(662, 1).Cardinal32(663, 99);
  return r;
}

TEST(OldGuardianLayouts, TimetablingLayoutBefore16RawOrFieldByField) {
  for (const TypeVersion& v : {TypeVersion(14, 0, 99, 0), TypeVersion(15, 5, 0, 0)}) {
    SCOPED_TRACE(platform::U8(v.VersChaine(4)));
    TResponsables e(P::Tzq_ZKT, v);
    EXPECT_EQ(e.Table(u"RESPONSABLE")->GetInfosArticle().ChampsContigus, v.NoVersion == 15);
    ASSERT_EQ(e.LireUn(Responsable1600(8)), u"");
    const ms::TypeResponsable* r = e.Responsable(8);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Nom, u"Lefèvre");
    EXPECT_EQ(r->Prenoms, u"Jean");
    // The civility is kept even when it is the blank one.
    EXPECT_EQ(r->NumeroCivilite, e.Numero(e.Base.Civilites, 37));
    EXPECT_EQ(r->NumeroSituation, e.Numero(e.Base.Situations, 35));
    EXPECT_EQ(r->NumeroProfession, 0u);
    EXPECT_EQ(r->NbEnfantsACharge, 1u);
    EXPECT_EQ(r->NbEnfantsSecondDegre, 0u);
    EXPECT_EQ(r->IdentSconet, 99u);
    ASSERT_EQ(e.Contacts->Modeles.size(), 1u);
    const ms::TypeCoordonnees& k = e.Contacts->Modeles[0];
    EXPECT_EQ(k.Adresse2, u"12 allée des Pins");
    EXPECT_EQ(k.CodePostal, u"69001");
    EXPECT_EQ(k.NumeroVille, e.Numero(e.Base.Villes, 33));
    EXPECT_EQ(k.NumeroPays, 0u);
    EXPECT_EQ(k.AutreTelephone, u"04 00 00 00 00");
    EXPECT_EQ(k.EMail, u"  ");
    EXPECT_FALSE(k.EMailAutorise);  // blank once trimmed
    EXPECT_FALSE(k.SMSAutorise);
    EXPECT_TRUE(k.AdressePrivee);
    ASSERT_EQ(e.Logins->Modeles.size(), 2u);
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(e.Logins->Modeles[0].MotDePasse), u"TULIPE");
    EXPECT_TRUE(e.Logins->Modeles[0].MasquerMDP);
  }
}

// This product's record before 12, from its table.
struct TLoginsVlq {
  core::TypeLoginCrypte Login = core::ChaineVersLoginCrypte(u"anne.dupre");
  core::TypeLoginCrypte LoginENT = core::ChaineVersLoginCrypte(u"ent.anne");
  core::TypeLoginCrypte LoginCAS = core::ChaineVersLoginCrypte(u"cas.anne");
  core::TypeMotDePasseCrypte MotDePasse = core::ChaineVersMotDePasseCrypte(u"Rose");
};
TEnregistrementAncien ResponsableVlq(Cardinal AIdent, const TLoginsVlq& ALogins, bool AEmailAutorise,
                                     bool AEmailProfAutorise) {
  TEnregistrementAncien r(1021);
  r.Cardinal32(0, AIdent).ChaineCourte(4, 25, u"Martin").ChaineCourte(56, 25, u"Élodie");
  r.ChaineCourte(108, 32, u"1 place Bellecour").ChaineCourte(174, 32, u"").ChaineCourte(240, 32, u"")
      .ChaineCourte(306, 32, u"");
  r.ChaineCourte(372, 10, u"69002").ChaineCourte(394, 32, u"Lyon").Cardinal32(460, 32);
  r.ChaineCourte(464, 60, u"elodie@exemple.fr").Octet(586, 1).Cardinal32(587, 35).Cardinal32(591, 34);
  r.Bloc(595, &ALogins.MotDePasse, 28).ChaineCourte(623, 20, u"04 72 00 00 00").Octet(665, 1);
  r.ChaineCourte(666, 20, u"+33").ChaineCourte(708, 20, u"6 11 22 33 44").ChaineCourte(750, 20, u"04 78 00 00 00");
  r.Octet(792, 1).Octet(793, AEmailAutorise).Octet(794, AEmailProfAutorise).Octet(795, 1);
  r.Bloc(796, &ALogins.Login, 68).Bloc(864, &ALogins.LoginENT, 68).Bloc(932, &ALogins.LoginCAS, 68);
  r.Cardinal32(1000, 36).Cardinal32(1004, 555).Octet(1008, 0);
  r.Cardinal32(1009, 4).Cardinal32(1013, 2).Cardinal32(1017, 1);
  return r;
}

TEST(OldGuardianLayouts, ThisProductBefore12CarriesItsLoginsAndConsent) {
  TResponsables e(P::Tzq_VELMARE, TypeVersion(11, 99, 0, 0));
  ASSERT_TRUE(e.Table(u"RESPONSABLE")->GetInfosArticle().ChampsContigus);
  const TLoginsVlq logins;
  ASSERT_EQ(e.LireUn(ResponsableVlq(9, logins, false, true)), u"");
  const ms::TypeResponsable* r = e.Responsable(9);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Martin");
  EXPECT_EQ(r->Prenoms, u"Élodie");
  EXPECT_EQ(r->NumeroCivilite, e.Numero(e.Base.Civilites, 34));
  EXPECT_EQ(r->NumeroSituation, e.Numero(e.Base.Situations, 35));
  EXPECT_EQ(r->NumeroProfession, e.Numero(e.Base.Professions, 36));
  EXPECT_EQ(r->IdentSconet, 555u);
  EXPECT_EQ(r->NbEnfantsACharge, 4u);
  EXPECT_EQ(r->NbEnfantsSecondDegre, 2u);
  EXPECT_EQ(r->NbEnfantsEtablissement, 1u);
  // The contact row: the e-mail allowed through the teachers' consent, the
  // town made from its name, without department.
  ASSERT_EQ(e.Contacts->Modeles.size(), 1u);
  const ms::TypeCoordonnees& k = e.Contacts->Modeles[0];
  EXPECT_TRUE(k.EMailAutorise);
  EXPECT_EQ(k.EMail, u"elodie@exemple.fr");
  EXPECT_EQ(k.Adresse1, u"1 place Bellecour");
  EXPECT_EQ(k.CodePostal, u"69002");
  EXPECT_EQ(k.NumeroPays, e.Numero(e.Base.Pays, 32));
  EXPECT_EQ(k.TelephoneFixe, u"04 72 00 00 00");
  EXPECT_EQ(k.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(k.TelephonePortable.Numero, u"6 11 22 33 44");
  EXPECT_EQ(k.AutreTelephone, u"04 78 00 00 00");
  EXPECT_TRUE(k.SMSAutorise);
  EXPECT_FALSE(k.AdressePrivee);
  ASSERT_NE(k.NumeroVille, 0u);
  EXPECT_EQ(e.Base.Villes->Lire(k.NumeroVille)->Libelle, u"Lyon");
  EXPECT_EQ(e.Base.Villes->Lire(k.NumeroVille)->NumeroDepartement, 0u);
  EXPECT_EQ(k.NumeroDepartement, 0u);
  EXPECT_TRUE(e.Accepte()->Translater(9));
  // The logins byte for byte; the CAS login is not carried.
  ASSERT_EQ(e.Logins->Modeles.size(), 2u);
  const ms::TypeAuthentifiant& principal = e.Logins->Modeles[0];
  EXPECT_EQ(principal.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_Marvix);
  EXPECT_EQ(std::memcmp(&principal.Login, &logins.Login, 68), 0);
  EXPECT_EQ(std::memcmp(&principal.MotDePasse, &logins.MotDePasse, 28), 0);
  EXPECT_TRUE(principal.MasquerMDP);
  const ms::TypeAuthentifiant& ent = e.Logins->Modeles[1];
  EXPECT_EQ(ent.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_ENT);
  EXPECT_EQ(std::memcmp(&ent.Login, &logins.LoginENT, 68), 0);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(ent.MotDePasse), u"");
  EXPECT_TRUE(ent.MasquerMDP);
  for (const auto& a : e.Logins->Modeles) EXPECT_FALSE(core::LoginsCryptesEgaux(a.Login, logins.LoginCAS));
  EXPECT_EQ(r->NumeroAuthentifiantCAS, 0u);
}

TEST(OldGuardianLayouts, ThisProductsConsentTable) {
  const struct {
    bool email, prof, autorise;
  } cas[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const auto& c : cas) {
    TResponsables e(P::Tzq_VELMARE, TypeVersion(11, 99, 0, 0));
    ASSERT_EQ(e.LireUn(ResponsableVlq(9, TLoginsVlq(), c.email, c.prof)), u"");
    ASSERT_EQ(e.Contacts->Modeles.size(), 1u);
    EXPECT_EQ(e.Contacts->Modeles[0].EMailAutorise, c.autorise) << c.email << c.prof;
    EXPECT_EQ(e.Accepte()->Translater(9), c.prof);
  }
}

TEST(OldGuardianLayouts, TimetablingLayoutBefore17IsTheCurrentOneWithAFlagSkipped) {
  TResponsables e(P::Tzq_ZKT, TypeVersion(16, 5, 0, 0));
  ms::TypeAuthentifiant a;
  a.Ident = 101;
  e.Base.Creer(e.Base.Authentifiants, a);
  a.Ident = 102;
  a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  e.Base.Creer(e.Base.Authentifiants, a);
  essai::TOctets o;
  o.Cardinal32(200).Cardinal32(1).Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(11);
  o.Chaine("Bernard").Chaine("Paul").Cardinal32(35).Cardinal32(34).Cardinal32(0xA5A5A5A5).Cardinal32(36);
  o.Cardinal32(77).Octet(1).Octet(1).Cardinal32(2).Cardinal32(1).Cardinal32(1);
  o.Cardinal32(101).Cardinal32(102).Cardinal32(0).Cardinal32(0);
  ASSERT_EQ(e.Lire(u"RESPONSABLE", o.V), u"");
  const ms::TypeResponsable* r = e.Responsable(11);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Nom, u"Bernard");
  EXPECT_EQ(r->NumeroSituation, e.Numero(e.Base.Situations, 35));
  EXPECT_EQ(r->NumeroCivilite, e.Numero(e.Base.Civilites, 34));
  EXPECT_EQ(r->NumeroProfession, e.Numero(e.Base.Professions, 36));
  EXPECT_EQ(r->IdentSconet, 77u);
  EXPECT_TRUE(r->DestinataireInfosGenerales);
  EXPECT_EQ(r->NbEnfantsEtablissement, 1u);
  EXPECT_EQ(r->NumeroAuthentifiantENT, e.Numero(e.Base.Authentifiants, 102));
  EXPECT_TRUE(r->EstExtrait);  // read under C
  // Nothing made, nothing recorded.
  EXPECT_TRUE(e.Contacts->Modeles.empty());
  EXPECT_TRUE(e.Logins->Modeles.empty());
}

// A timetabling record of 364 bytes without contact data, references nor
// password; its flags, figures and national identifier are left unwritten.
TEnregistrementAncien ResponsableAnsiSansContact(Cardinal AIdent, const String& ANom) {
  TEnregistrementAncien r(364);
  r.Cardinal32(0, AIdent).Ansi(4, 21, ANom).Ansi(25, 26, u"");
  for (size_t o : {51u, 84u, 117u, 150u}) r.Ansi(o, 33, u"");
  r.Ansi(183, 9, u"").Cardinal32(192, 0).Cardinal32(196, 0).Ansi(200, 51, u"");
  r.Ansi(269, 21, u"").Ansi(290, 21, u"").Ansi(311, 21, u"");
  r.Cardinal32(332, 0).Cardinal32(336, 0).Cardinal32(340, 0);
  r.Bloc(253, core::essai::BlocAncien<16>("").data(), 16);  // the empty old password
  return r;
}

TEST(OldGuardianLayouts, OnlyThePrivateAddressFlagMakesNoContactRow) {
  TResponsables e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  TEnregistrementAncien r = ResponsableAnsiSansContact(12, u"Seul");
  r.Octet(344, 0).Octet(357, 1);
  ASSERT_EQ(e.LireUn(r), u"");
  EXPECT_TRUE(e.Contacts->Modeles.empty());
  EXPECT_EQ(e.Responsable(12)->NumeroCoordonnees, 0u);
  // An empty old password: the main login shows it.
  ASSERT_EQ(e.Logins->Modeles.size(), 2u);
  EXPECT_FALSE(e.Logins->Modeles[0].MasquerMDP);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(e.Logins->Modeles[0].MotDePasse), u"");
}

TEST(OldGuardianLayouts, AnyNonZeroFlagByteReadsTrue) {
  TResponsables e(P::Tzq_ZKT, TypeVersion(14, 0, 50, 0));
  TEnregistrementAncien r = ResponsableAnsiSansContact(13, u"Drapeaux");
  r.Octet(344, 0x80).Cardinal32(348, 0).Cardinal32(352, 0).Octet(356, 0xA5).Octet(357, 2).Cardinal32(360, 0);
  ASSERT_EQ(e.LireUn(r), u"");
  ASSERT_NE(e.Responsable(13), nullptr);
  EXPECT_EQ(e.Responsable(13)->EstDelegue, true);
  ASSERT_EQ(e.Contacts->Modeles.size(), 1u);  // the SMS flag alone makes the contact row
  EXPECT_EQ(e.Contacts->Modeles[0].SMSAutorise, true);
  EXPECT_EQ(e.Contacts->Modeles[0].AdressePrivee, true);
}

TEST(OldGuardianLayouts, ARaisingLoginServiceKeepsTheRowAndReportsNoSecret) {
  auto journaux = core::CreerRef<essai::TJournauxCaptures>();
  const TLoginsVlq logins;
  const struct {
    P produit;
    TypeVersion version;
    TEnregistrementAncien enregistrement;
  } cas[] = {
      {P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), ResponsableAnsi(364, 7, core::essai::BlocAncien<16>("secret"))},
      {P::Tzq_VELMARE, TypeVersion(11, 99, 0, 0), ResponsableVlq(7, logins, true, false)},
  };
  for (const auto& c : cas) {
    TResponsables e(c.produit, c.version);
    e.Logins->Lever = true;
    e.Contacts->Lever = true;
    const String erreur = e.LireUn(c.enregistrement);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Pb conversion base")) << platform::U8(erreur);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"NumeroAuthentifiant pas cree")) << platform::U8(erreur);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"NumeroAuthentifiantENT pas cree")) << platform::U8(erreur);
    const ms::TypeResponsable* r = e.Responsable(7);
    ASSERT_NE(r, nullptr);  // the row is kept
    EXPECT_EQ(r->NumeroAuthentifiant, 0u);
    EXPECT_EQ(r->NumeroAuthentifiantENT, 0u);
    EXPECT_EQ(r->NumeroCoordonnees, 0u);  // a failed contact adds no error
    EXPECT_FALSE(TPersonnesEssai::Contient(erreur, u"indisponible")) << platform::U8(erreur);
    for (const String& secret : {String(u"SECRET"), String(u"secret"), String(u"ANNE.DUPRE"), String(u"ROSE")}) {
      EXPECT_FALSE(TPersonnesEssai::Contient(erreur, secret));
      EXPECT_FALSE(TPersonnesEssai::Contient(journaux->Texte, secret));
    }
  }
  journaux->Retirer();
}

TEST(OldGuardianLayouts, ADamagedAnsiLengthRefusesTheRow) {
  TResponsables e(P::Tzq_ZKT, TypeVersion(13, 9, 0, 0));
  TEnregistrementAncien r(348);
  r.Cardinal32(0, 5).Ansi(4, 21, u"Abîmé", 200);
  auto s = e.Section(u"RESPONSABLE");
  s.Ajouter(r).Ajouter(ResponsableAnsi(348, 6, core::essai::BlocAncien<16>("")));
  EXPECT_NE(e.Lire(u"RESPONSABLE", s.Octets(10)), u"");
  EXPECT_EQ(e.Responsable(5), nullptr);
  EXPECT_NE(e.Responsable(6), nullptr);
}

TEST(OldGuardianLayouts, TheConsentConverterIsRegisteredOnceForConvertedBases) {
  TConvertisseurRespAccepteEMailProf c;
  EXPECT_FALSE(c.Translater(3));  // never recorded
  c.AjouterTranslation(3, true);
  c.AjouterTranslation(4, false);
  EXPECT_TRUE(c.Translater(3));
  EXPECT_FALSE(c.Translater(4));
  // A converted base has it, with the town converter; a current one has no dictionary.
  TPersonnesEssai ancienne(P::Tzq_VELMARE, TypeVersion(11, 99, 0, 0));
  auto* table = ancienne.Table(u"RESPONSABLE");
  ASSERT_NE(ConvertisseurRespAccepteEMailProf(table), nullptr);
  EXPECT_NE(ConvertisseurVilleDepartement(table), nullptr);
  TPersonnesEssai courante;
  EXPECT_EQ(ConvertisseurRespAccepteEMailProf(courante.Table(u"RESPONSABLE")), nullptr);
}

}  // namespace
}  // namespace formats::shared::responsable_anciens_test
