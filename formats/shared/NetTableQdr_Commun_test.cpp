#include "formats/shared/NetTableQdr_Commun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Authentifiant.h"
#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "formats/shared/NetTableQdr_Coordonnees.h"
#include "formats/shared/NetTableQdr_FonctionPersonnel.h"
#include "formats/shared/NetTableQdr_Grade.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetTableQdr_ModaliteService.h"
#include "formats/shared/NetTableQdr_Personnel.h"
#include "formats/shared/NetTableQdr_Responsable.h"
#include "formats/shared/NetTableQdr_Statut.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_commun_test {
namespace {

using core::TypeVersion;
using essai::TPersonnesEssai;
using P = TypeProduitQuorvel;
namespace ms = model::shared;

const char16_t* const kTables[] = {u"AUTHENTIFIANT",         u"COORDONNEES",    u"FONCTIONPERSONNEL",
                                   u"FONCTIONPROF",          u"RESPONSABLE",    u"INSPECTEURPEDAGOGIQUE",
                                   u"GRADE",                 u"STATUT",         u"MODALITEAFFECTATION",
                                   u"AUTORISATIONPROFESSEUR", u"MODALITESERVICE", u"AUTORISATIONPERSONNEL",
                                   u"PERSONNEL"};

TEST(PeopleTablesRegistration, CreationVersionsByWritingProduct) {
  struct Cas {
    const char16_t* nom;
    P produit;
    std::optional<TypeVersion> creation;  // none: not registered
  };
  const Cas cas[] = {
      {u"PERSONNEL", P::Tzq_VELMARE, TypeVersion(12)},
      {u"PERSONNEL", P::Tzq_ZKT, TypeVersion(16)},
      {u"PERSONNEL", P::Tzq_MARVIX, std::nullopt},
      {u"INSPECTEURPEDAGOGIQUE", P::Tzq_VELMARE, TypeVersion(12)},
      {u"INSPECTEURPEDAGOGIQUE", P::Tzq_ZKT, TypeVersion(16)},
      {u"INSPECTEURPEDAGOGIQUE", P::Tzq_Zq, std::nullopt},
      {u"AUTHENTIFIANT", P::Tzq_VELMARE, TypeVersion(12)},
      {u"AUTHENTIFIANT", P::Tzq_ZKT, TypeVersion(0)},
      {u"COORDONNEES", P::Tzq_VELMARE, TypeVersion(12)},
      {u"COORDONNEES", P::Tzq_MARVIX, TypeVersion(0)},
      {u"AUTORISATIONPERSONNEL", P::Tzq_ZKT, TypeVersion(11)},
      {u"FONCTIONPERSONNEL", P::Tzq_VELMARE, TypeVersion(0)},
      {u"FONCTIONPROF", P::Tzq_VELMARE, TypeVersion(0)},
      {u"GRADE", P::Tzq_VELMARE, TypeVersion(0)},
      {u"MODALITEAFFECTATION", P::Tzq_VELMARE, TypeVersion(0)},
      {u"MODALITESERVICE", P::Tzq_VELMARE, TypeVersion(0)},
      {u"STATUT", P::Tzq_VELMARE, TypeVersion(0)},
      {u"AUTORISATIONPROFESSEUR", P::Tzq_VELMARE, TypeVersion(0)},
      {u"RESPONSABLE", P::Tzq_VELMARE, TypeVersion(11)},
  };
  for (const auto& c : cas) {
    TPersonnesEssai e(c.produit, TypeVersion(17));
    TNetXiQdr* t = e.Table(c.nom);
    ASSERT_EQ(t != nullptr, c.creation.has_value()) << platform::U8(c.nom);
    if (t) {
      EXPECT_TRUE(t->VersionCreation().EgalA(*c.creation, 4)) << platform::U8(c.nom);
    }
  }
  EXPECT_EQ(String(PositionRegistreQdr(u"AUTORISATIONPROFESSEUR")->Suffixe), u".AUP");
  // None of the thirteen waits any more.
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : kTables) EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0);
}

TEST(PeopleTablesRegistration, GuardianLayoutChosenByProductAndVersion) {
  struct Cas {
    P produit;
    TypeVersion version;
    const char16_t* ancien;  // nullptr: the current layout
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(12), nullptr},
      {P::Tzq_ZKT, TypeVersion(17), nullptr},
      {P::Tzq_VELMARE, TypeVersion(11, 5), u"TNetResponsableVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 99), u"TNetResponsableVLQAvant12_0_0"},
      {P::Tzq_ZKT, TypeVersion(13, 9), u"TNetResponsableZKTAvant1400"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 1), u"TNetResponsableZKTAvant1402"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"TNetResponsableZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99), u"TNetResponsableZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(15, 3), u"TNetResponsableZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(16, 2), u"TNetResponsableZKTAvant1700"},
      {P::Tzq_MARVIX, TypeVersion(5), nullptr},
  };
  for (const auto& c : cas) {
    TPersonnesEssai e(c.produit, c.version);
    TNetXiQdr* t = e.Table(u"RESPONSABLE");
    ASSERT_NE(t, nullptr);
    auto* nonLu = dynamic_cast<TNetXiFormatNonLuBase*>(t);
    if (!c.ancien) {
      EXPECT_NE(dynamic_cast<TNetResponsable*>(t), nullptr) << c.version.VersChaine().size();
      continue;
    }
    // Every older layout has its reader now.
    EXPECT_EQ(nonLu, nullptr) << platform::U8(c.ancien);
    EXPECT_EQ(String(t->ClasseType()->Nom), c.ancien);
  }
}

TEST(PeopleTablesRegistration, OlderLayoutNotReadYetRefusesTheTableNamingIt) {
  // The guardians' older layouts are read: an empty section is no error.
  TPersonnesEssai e(P::Tzq_VELMARE, TypeVersion(11, 5));
  EXPECT_EQ(e.Lire(u"RESPONSABLE", essai::TOctets().Cardinal32(0).Cardinal32(0).V), u"");
  EXPECT_NE(dynamic_cast<TNetResponsableVLQAvant12_0_0*>(e.Table(u"RESPONSABLE")), nullptr);
  // The other lists and profiles follow their own rules.
  TPersonnesEssai zkt(P::Tzq_ZKT, TypeVersion(15));
  EXPECT_NE(dynamic_cast<TNetGradeZKTAvant1600*>(zkt.Table(u"GRADE")), nullptr);
  EXPECT_NE(dynamic_cast<TNetStatutZKTAvant1600*>(zkt.Table(u"STATUT")), nullptr);
  EXPECT_NE(dynamic_cast<TNetAutorisationProfesseurZKTAvant17_0_0*>(zkt.Table(u"AUTORISATIONPROFESSEUR")), nullptr);
  EXPECT_NE(dynamic_cast<TNetFonctionPersonnel*>(zkt.Table(u"FONCTIONPERSONNEL")), nullptr);
  TPersonnesEssai zkt14(P::Tzq_ZKT, TypeVersion(14, 0, 98, 9));
  EXPECT_NE(dynamic_cast<TNetModaliteServiceZKTAvant1500*>(zkt14.Table(u"MODALITESERVICE")), nullptr);
  TPersonnesEssai vlq(P::Tzq_VELMARE, TypeVersion(10, 0, 0, 5));
  EXPECT_NE(dynamic_cast<TNetAutorisationProfesseurVLQAvant10_0_1*>(vlq.Table(u"AUTORISATIONPROFESSEUR")), nullptr);
}

// A section of one row with empty strings and arrays: header, marker, then
// the record, whose field-by-field bytes are the declared size.
TEST(PeopleTablesLayouts, FieldByFieldRecordsTakeTheirDeclaredSize) {
  TPersonnesEssai e;
  auto& b = e.Base;
  ms::TypeAuthentifiant a;
  a.Ident = 3;
  const Cardinal auth = b.Creer(b.Authentifiants, a);
  ms::TypeCoordonnees c;
  c.Ident = 4;
  b.Creer(b.Coordonnees, c);
  ms::TypeResponsable r;
  r.Ident = 5;
  r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = auth;
  b.Creer(b.Responsables, r);
  ms::TypePersonnel p;
  p.Ident = 6;
  p.NumeroAuthentifiant = auth;
  b.Creer(b.Personnels, p);
  ms::TypeInspecteurPedagogique i;
  i.Ident = 7;
  i.NumeroAuthentifiant = auth;
  b.Creer(b.Inspecteurs, i);
  ms::TypeAutorisationProfesseur ap;
  ap.Ident = 8;
  ap.Libelle = u"";
  b.Creer(b.AutorisationsProf, ap);
  const std::pair<const char16_t*, size_t> cas[] = {
      {u"AUTHENTIFIANT", 112}, {u"COORDONNEES", 64}, {u"RESPONSABLE", 58},
      {u"PERSONNEL", 44},      {u"INSPECTEURPEDAGOGIQUE", 28}, {u"AUTORISATIONPROFESSEUR", 247},
  };
  for (const auto& [nom, taille] : cas) EXPECT_EQ(e.Ecrire(nom).size(), 8 + 4 + taille) << platform::U8(nom);
  static_assert(TypeNetResponsable::kTailleDeclaree == 58 && TypeNetPersonnel::kTailleDeclaree == 44);
  static_assert(TailleBrute<TypeNetFonctionPersonnel>() == 68 && TailleBrute<TypeNetStatut>() == 108);
  static_assert(TailleBrute<TypeNetAutorisationPersonnel>() == 90 && TailleBrute<TypeNetGrade>() == 57);
}

// A login record of every byte set, read into its row field by field and
// written back to the same bytes (the flag's non-zero byte as 1).
TEST(PeopleTablesLayouts, ALoginRecordReadsEachFieldAtItsOffsetAndWritesItBack) {
  TPersonnesEssai e;
  uint8_t login[68], motDePasse[28];
  for (size_t i = 0; i < sizeof login; ++i) login[i] = static_cast<uint8_t>(0x10 + i);
  for (size_t i = 0; i < sizeof motDePasse; ++i) motDePasse[i] = static_cast<uint8_t>(0xC0 + i);
  const double date = 45123.75;
  essai::TEnregistrementAncien r(112);
  r.Cardinal32(0, 41).Octet(4, 3).Octet(5, 1).Bloc(6, login, sizeof login).Bloc(74, motDePasse, sizeof motDePasse);
  r.Octet(102, 0xA5).Octet(103, 2).Bloc(104, &date, 8);
  essai::TSectionAncienne s(e.Table(u"AUTHENTIFIANT")->GetInfosArticle());
  s.Ajouter(r);
  ASSERT_EQ(e.Lire(u"AUTHENTIFIANT", s.Octets(100)), u"");
  const ms::TypeAuthentifiant* a = e.Base.Authentifiants->Lire(e.Base.Authentifiants->IdentEnNumero(41));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GenreAuthentifiant, ms::TypeGenreAuthentifiant::GAut_Brisquet);
  EXPECT_EQ(a->GenreConnexion, ms::TypeGenreConnexion::GConnex_Resp);
  EXPECT_EQ(std::memcmp(a->Login.FValeurCryptee.data(), login, sizeof login), 0);
  EXPECT_EQ(std::memcmp(a->MotDePasse.FValeurCryptee.data(), motDePasse, sizeof motDePasse), 0);
  EXPECT_TRUE(a->MasquerMDP);
  EXPECT_EQ(a->GenreModifMDP, ms::TypeModificationMotDePasse::TMMDP_Utilisateur);
  EXPECT_DOUBLE_EQ(a->DateModifMDP, date);
  const std::vector<uint8_t> ecrit = e.Ecrire(u"AUTHENTIFIANT");
  ASSERT_GE(ecrit.size(), 112u);
  std::vector<uint8_t> attendu = r.Octets();
  attendu[102] = 1;
  EXPECT_EQ(std::vector<uint8_t>(ecrit.end() - 112, ecrit.end()), attendu);
}

TEST(PeopleTablesLayouts, RightsProfileOffsetsInTheStoredRecord) {
  // Offsets of a field-by-field record: the widths of the fields before it.
  using T = TypeNetAutorisationProfesseur;
  EXPECT_EQ(SommeLargeursDeclarees<T>(&T::Ident, &T::OrigineCreation, &T::Libelle), 12);
  EXPECT_EQ(SommeLargeursDeclarees<T>(&T::Ident, &T::OrigineCreation, &T::Libelle, &T::AutBrisquet), 27);
  EXPECT_EQ(SommeLargeursDeclarees<T>(&T::Ident, &T::OrigineCreation, &T::Libelle, &T::AutBrisquet,
                                      &T::AutModeEnseignant),
            135);
  EXPECT_EQ(SommeLargeursDeclarees<T>(&T::Ident, &T::OrigineCreation, &T::Libelle, &T::AutBrisquet,
                                      &T::AutModeEnseignant, &T::AutInternet),
            243);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_commun_test
