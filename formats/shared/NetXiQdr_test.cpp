#include "formats/shared/NetXiQdr.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetFormattersMultiFichier.h"
#include "platform/Texte.h"

namespace formats::shared::net_xi_qdr_test {
namespace {

using core::TypeVersion;
using essai::TBaseXiEssai;
using essai::TNetBaseEssaiQdr;
using essai::TNetDepartementEssai;
using essai::TNetDepartementEssaiAncien;
using essai::TNetVilleEssai;
using essai::TOctets;
using model::shared::TypeVille;
using P = TypeProduitQuorvel;

TEST(StoredTableOptions, FollowTheWritingProductAndTheVersionRaisedToTheCreation) {
  struct Cas {
    P produit;
    TypeVersion version, creation;
    bool canary, contigus, trou;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), TypeVersion(), false, false, true},
      {P::Tzq_VELMARE, TypeVersion(11), TypeVersion(), true, true, true},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 5), TypeVersion(), true, true, true},
      {P::Tzq_VELMARE, TypeVersion(12), TypeVersion(), true, true, false},
      // Born at 12.0.0.0 inside an 11.5.0.0 base: stored the new way.
      {P::Tzq_VELMARE, TypeVersion(11, 5), TypeVersion(12), true, true, false},
      {P::Tzq_MARVIX, TypeVersion(3), TypeVersion(), true, true, false},
      {P::Tzq_MARVIX, TypeVersion(20), TypeVersion(), true, true, false},
      {P::Tzq_ZKT, TypeVersion(14, 9), TypeVersion(), false, false, true},
      {P::Tzq_ZKT, TypeVersion(15, 5), TypeVersion(), false, true, true},
      {P::Tzq_ZKT, TypeVersion(16), TypeVersion(), true, true, false},
      {P::Tzq_Zq, TypeVersion(8, 0, 1), TypeVersion(), false, true, false},
      {P::Tzq_Zq, TypeVersion(7, 9), TypeVersion(), false, false, true},
      {P::Tzq_Zq, TypeVersion(8, 0, 2), TypeVersion(), true, true, false},
      {P::Tzq_TEST, TypeVersion(1), TypeVersion(), true, true, false},
  };
  for (const auto& c : cas) {
    const TypeInfosArticle i = InfosArticleQdr(c.produit, c.version, c.creation);
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.produit) << " " << c.version.NoVersion << "."
                                      << c.version.NoSousVersion << "." << c.version.NoRelease);
    EXPECT_FALSE(i.SerialisationManuelle);
    EXPECT_EQ(i.GestionCanaryArticle, c.canary);
    EXPECT_EQ(i.ChampsContigus, c.contigus);
    EXPECT_EQ(i.PeutEtreUnTrou, c.trou);
  }
}

TEST(StoredTableOptions, VersionTestsAreStrictAndCountTheirNumbers) {
  EXPECT_FALSE(VersionAvant(TypeVersion(11, 0, 0, 5), 11, 0, 0));
  EXPECT_TRUE(VersionAvant(TypeVersion(10, 9, 9, 9), 11, 0, 0));
  EXPECT_FALSE(VersionAvant(TypeVersion(11, 0, 0), 11, 0, 0));
  EXPECT_TRUE(VersionAvantSur(TypeVersion(13, 9, 9, 9), 1, 14));
  EXPECT_FALSE(VersionAvantSur(TypeVersion(14, 0, 0, 0), 1, 14));
  EXPECT_FALSE(VersionAvantSur(TypeVersion(14, 9, 9, 9), 1, 14, 99));
  EXPECT_TRUE(VersionAvantSur(TypeVersion(11, 9, 9, 9), 4, 12));
  // Unsigned: a number above 2^31 is not negative.
  EXPECT_FALSE(VersionAvant(TypeVersion(0x80000000u), 11, 0, 0));
  EXPECT_FALSE(VersionAvantSur(TypeVersion(1), 0, 2));
}

// A stored base with departments and towns, opened at a version.
class StoredTable : public ::testing::Test {
 protected:
  void Ouvrir(P AProduit, const TypeVersion& AVersion, TypeClasseNetXi ADepartement = ClasseNetXi<TNetDepartementEssai>()) {
    Net.Ouvrir(AProduit, AVersion, [ADepartement](TNetBaseEssaiQdr& B) {
      essai::DeclarerDepartementsEtVilles(B, ADepartement);
    });
  }
  TNetXiQdr* Departements() { return Net.Table<TNetXiQdr>(u"DEPARTEMENT"); }
  TNetXiQdr* Villes() { return Net.Table<TNetXiQdr>(u"VILLE"); }
  std::vector<uint8_t> Ecrire(TNetXiQdr* ATable) {
    auto f = essai::Formateur();
    ATable->SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
  // Reads a section; the error of the data item, or "" when none.
  String Lire(TNetXiQdr* ATable, const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = essai::Formateur(&flux);
    try {
      ATable->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return Arbre(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return u"Exception : " + e.Message();
    }
    return {};
  }
  // The messages of a result tree, one per line, indented by depth.
  static String Arbre(const TRef<core::IResultat>& r, int profondeur = 0) {
    if (!r) return {};
    String s = String(static_cast<size_t>(profondeur) * 2, u' ') + r->GetMessage() + u"\n";
    for (const auto& f : r->Fils()) s += Arbre(f, profondeur + 1);
    return s;
  }
  static bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }

  TBaseXiEssai Base;
  TNetBaseEssaiQdr Net{Base};
};

TEST_F(StoredTable, CurrentLayoutIsRecordedFieldByFieldOrRawWithTheSameBytes) {
  Base.Departement(5, u"75", u"Paris");
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  ASSERT_NE(Departements(), nullptr);
  const TOctets attendu = TOctets().ChaineCourte("75", 3).ChaineCourte("Paris", 30);
  const auto champs = Ecrire(Departements());
  // Header (counter 5, one article), marker, then 74 bytes.
  ASSERT_EQ(champs.size(), 8u + 4 + 74);
  EXPECT_EQ(std::vector<uint8_t>(champs.begin() + 8, champs.begin() + 12), (std::vector<uint8_t>{0x41, 0x72, 0x54, 0x69}));
  EXPECT_EQ(std::vector<uint8_t>(champs.begin() + 16, champs.end()), attendu.V);
  // A base of 10.9.9.9: no marker, one raw block of the layout's size.
  Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9));
  EXPECT_FALSE(Departements()->InfosArticle().ChampsContigus);
  EXPECT_EQ(Departements()->TailleNetArticle(), 74);
  TBaseXiEssai autre;
  TNetBaseEssaiQdr netAutre(autre);
  netAutre.Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), [](TNetBaseEssaiQdr& B) {
    essai::DeclarerDepartementsEtVilles(B, ClasseNetXi<TNetDepartementEssai>());
  });
  EXPECT_EQ(Lire(netAutre.Table<TNetXiQdr>(u"DEPARTEMENT"), TOctets().Cardinal32(5).Cardinal32(1).Cardinal32(5).Ajouter(attendu.V).V),
            u"");
  ASSERT_EQ(autre.Departements->NombreArticles(), 1u);
  EXPECT_EQ(autre.Departements->Get(autre.Departements->IdentEnNumero(5)).Libelle.VersChaine(), u"Paris");
}

TEST_F(StoredTable, OldRawLayoutReadsAnsiTextsAndSkipsHoles) {
  Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), ClasseNetXi<TNetDepartementEssaiAncien>());
  ASSERT_EQ(Departements()->TailleNetArticle(), 44);
  TOctets o;
  o.Cardinal32(9).Cardinal32(3);
  // 1: "2A", "Corse-du-Sud"; then a hole; then 4: "Hérault" in Windows-1252.
  o.Cardinal32(1).Octet(2).Octet('2').Octet('A').Octet(0).Octet(12);
  for (char c : std::string("Corse-du-Sud")) o.Octet(static_cast<uint8_t>(c));
  o.Octet(0, 31 - 12).Octet(7).Octet(0, 3);
  o.Octet(0xFF, 44);
  o.Cardinal32(4).Octet(2).Octet('3').Octet('4').Octet(0).Octet(7);
  for (uint8_t c : std::vector<uint8_t>{'H', 0xE9, 'r', 'a', 'u', 'l', 't'}) o.Octet(c);
  o.Octet(0, 31 - 7).Octet(0).Octet(0, 3);
  EXPECT_EQ(Lire(Departements(), o.V), u"");
  ASSERT_EQ(Base.Departements->NombreArticles(), 2u);
  EXPECT_EQ(Base.Departements->Get(Base.Departements->IdentEnNumero(1)).Libelle.VersChaine(), u"Corse-du-Sud");
  EXPECT_EQ(Base.Departements->Get(Base.Departements->IdentEnNumero(4)).Libelle.VersChaine(), u"Hérault");
  EXPECT_EQ(Base.Departements->CompteurIdent(), 9u);
}

TEST_F(StoredTable, AllFFRecordIsAnArticleFromTwelveAndAHoleBefore) {
  TOctets o;
  o.Cardinal32(0).Cardinal32(1).Cardinal32(objectdb::kTagArticleEcrit).Octet(0xFF, 74);
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  EXPECT_EQ(Lire(Departements(), o.V), u"");
  EXPECT_EQ(Base.Departements->NombreArticles(), 1u);
  TBaseXiEssai autre;
  TNetBaseEssaiQdr netAutre(autre);
  netAutre.Ouvrir(P::Tzq_VELMARE, TypeVersion(11, 5), [](TNetBaseEssaiQdr& B) {
    essai::DeclarerDepartementsEtVilles(B, ClasseNetXi<TNetDepartementEssai>());
  });
  EXPECT_EQ(Lire(netAutre.Table<TNetXiQdr>(u"DEPARTEMENT"), o.V), u"");
  EXPECT_EQ(autre.Departements->NombreArticles(), 0u);
}

TEST_F(StoredTable, LayoutWithStringsHasNoRawFormAndIsRefusedByName) {
  Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9));
  ASSERT_NE(Villes(), nullptr);
  const String erreur = Lire(Villes(), TOctets().Cardinal32(0).Cardinal32(1).Octet(0, 40).V);
  EXPECT_EQ(erreur, u"Exception : VILLE : ce format d'article n'a pas de forme brute (champs non contigus)");
  EXPECT_EQ(Base.Villes->NombreArticles(), 0u);
}

TEST_F(StoredTable, UnwrittenArticleIsSkippedAndAnUnknownMarkerStopsTheBase) {
  Base.Departement(1, u"01", u"Ain");
  Base.Departement(2, u"02", u"Aisne");
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  const auto deux = Ecrire(Departements());
  const size_t article = 4 + 74;
  // Three announced: the first, "AnEc", the second.
  TOctets o;
  o.Cardinal32(2).Cardinal32(3);
  o.V.insert(o.V.end(), deux.begin() + 8, deux.begin() + 8 + static_cast<long>(article));
  o.Cardinal32(objectdb::kTagArticleNonEcrit);
  o.V.insert(o.V.end(), deux.begin() + 8 + static_cast<long>(article), deux.end());
  TBaseXiEssai autre;
  TNetBaseEssaiQdr netAutre(autre);
  netAutre.Ouvrir(P::Tzq_VELMARE, TypeVersion(12), [](TNetBaseEssaiQdr& B) {
    essai::DeclarerDepartementsEtVilles(B, ClasseNetXi<TNetDepartementEssai>());
  });
  auto* table = netAutre.Table<TNetXiQdr>(u"DEPARTEMENT");
  EXPECT_TRUE(Contient(Lire(table, o.V), u"DEPARTEMENT - Article non écrit"));
  EXPECT_EQ(autre.Departements->NombreArticles(), 2u);
  // Any other marker is a file-reading exception.
  std::vector<uint8_t> mauvais = deux;
  mauvais[8] = 0x42;
  core::TMemoryStream flux(mauvais);
  auto f = essai::Formateur(&flux);
  try {
    Departements()->DeserialiserTout(f.get(), core::TFSComplet::Format());
    ADD_FAILURE() << "a wrong marker must stop the base";
  } catch (const objectdb::EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"DEPARTEMENT - Canary article non vérifié (décalage ?)");
  }
}

// A stream in memory of another class that does not show its bytes: the
// section is read through the formatter and the serializer.
class TFluxSansOctets : public core::TMemoryStream {
 public:
  using core::TMemoryStream::TMemoryStream;
  const uint8_t* Octets() const override { return nullptr; }
};

// The record image a table's holder keeps once its section is read.
class TNetDepartementImage : public TNetDepartementEssai {
 public:
  using TNetDepartementEssai::TNetDepartementEssai;
  // Its bytes: a failed read may leave a text no short string holds.
  String Image() const {
    const auto* p = static_cast<const uint8_t*>(FConteneurNetArticle->AdresseValeur());
    String s;
    for (size_t i = 0; i < sizeof(essai::TypeNetDepartementEssai); ++i) s += core::FormaterMessage(u"%d ", {core::Int64(p[i])});
    return s;
  }
};
class TNetVilleImage : public TNetVilleEssai {
 public:
  using TNetVilleEssai::TNetVilleEssai;
  String Image() const {
    const auto& n = FConteneurNetArticle->Valeur<essai::TypeNetVilleEssai>();
    return core::FormaterMessage(u"%d %s %d %s",
                                 {core::Int64(n.Ident), n.Libelle, core::Int64(n.IdentDepartement), n.CodeCommuneInsee});
  }
};

// What one reading of a section leaves: its error, the rows in table order,
// the stream's position, the ident counter and the holder's last image.
struct TLecture {
  String Erreur;
  std::vector<String> Lignes;
  int64_t Position = 0;
  Cardinal Compteur = 0;
  String Image;
  bool operator==(const TLecture&) const = default;
};

enum class TypeFlux { Memoire, Vue, SansOctets };

// The same bytes read by a stream in memory (the section's loop reads its
// common records itself), by a view over them (each record read in place on
// its own) and by a stream that shows no bytes (the formatter and the
// serializer): each gives the same rows, errors, position and image, for
// good and bad input, for a packed layout and one with strings.
class StoredTableReadInPlace : public StoredTable {
 protected:
  static TLecture LireSection(const std::vector<uint8_t>& AOctets, bool AVilles, TypeFlux AFlux) {
    TBaseXiEssai base;
    if (AVilles) base.Departement(3, u"03", u"Allier");
    TNetBaseEssaiQdr net(base);
    net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12), [](TNetBaseEssaiQdr& B) {
      EnregistrerNetXi(B, ClasseNetXi<TNetDepartementImage>(), typeid(model::shared::TXiDepartement), u"DEPARTEMENT",
                       B.GetSuffixe(), {});
      EnregistrerNetXi(B, ClasseNetXi<TNetVilleImage>(), typeid(model::shared::TXiVille), u"VILLE", B.GetSuffixe(), {});
    });
    std::unique_ptr<core::TStream> flux;
    switch (AFlux) {
      case TypeFlux::Memoire: flux = std::make_unique<core::TMemoryStream>(AOctets); break;
      case TypeFlux::Vue: flux = std::make_unique<core::TVueMemoire>(AOctets.data(), int64_t(AOctets.size())); break;
      case TypeFlux::SansOctets: flux = std::make_unique<TFluxSansOctets>(AOctets); break;
    }
    auto f = essai::Formateur(flux.get());
    TNetXiQdr* table = net.Table<TNetXiQdr>(AVilles ? u"VILLE" : u"DEPARTEMENT");
    TLecture r;
    try {
      table->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      r.Erreur = Arbre(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      r.Erreur = u"Exception : " + e.Message();
    } catch (const std::exception& e) {
      r.Erreur = u"Exception du flux : " + platform::Utf8VersUtf16(e.what());
    }
    r.Position = flux->Position();
    if (AVilles) {
      for (Cardinal n : base.Villes->NumerosArticles()) {
        const TypeVille& v = base.Villes->Get(n);
        r.Lignes.push_back(core::FormaterMessage(u"%d %d %s %d %s", {core::Int64(n), core::Int64(v.Ident), v.Libelle,
                                                                     core::Int64(v.NumeroDepartement), v.CodeCommuneInsee}));
      }
      r.Compteur = base.Villes->CompteurIdent();
      r.Image = static_cast<TNetVilleImage*>(table)->Image();
    } else {
      for (Cardinal n : base.Departements->NumerosArticles()) {
        const auto& d = base.Departements->Get(n);
        r.Lignes.push_back(core::FormaterMessage(
            u"%d %d %s %s", {core::Int64(n), core::Int64(d.Ident), d.Code.VersChaine(), d.Libelle.VersChaine()}));
      }
      r.Compteur = base.Departements->CompteurIdent();
      r.Image = static_cast<TNetDepartementImage*>(table)->Image();
    }
    return r;
  }
  static std::string Texte(const TLecture& r) {
    std::string s = platform::U8(r.Erreur) + "position " + std::to_string(r.Position) + ", compteur " +
                    std::to_string(r.Compteur) + ", image " + platform::U8(r.Image) + "\n";
    for (const auto& l : r.Lignes) s += platform::U8(l) + "\n";
    return s;
  }
};

TEST_F(StoredTableReadInPlace, EveryStreamGivesTheSameRowsErrorsAndImage) {
  const auto departement = [](TOctets& o, Cardinal AIdent, const char* ACode, const char* ALibelle) -> TOctets& {
    return o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(AIdent).ChaineCourte(ACode, 3).ChaineCourte(ALibelle, 30);
  };
  const auto ville = [](TOctets& o, Cardinal AIdent, const char* ALibelle, Cardinal ADepartement) -> TOctets& {
    return o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(AIdent).Chaine(ALibelle).Cardinal32(ADepartement).Chaine(
        "03000");
  };
  struct TCas {
    const char* Nom;
    bool Villes;
    std::function<void(TOctets&)> Remplir;
    size_t Lignes;  // rows the reading keeps
  };
  const std::vector<TCas> cas = {
      {"three records", false,
       [&](TOctets& o) {
         departement(departement(departement(o.Cardinal32(3).Cardinal32(3), 1, "01", "Ain"), 2, "02", "Aisne"), 3,
                     "03", "Allier");
       },
       3},
      {"unwritten in the middle", false,
       [&](TOctets& o) {
         departement(departement(o.Cardinal32(3).Cardinal32(3), 1, "01", "Ain").Cardinal32(objectdb::kTagArticleNonEcrit),
                     3, "03", "Allier");
       },
       2},
      {"unwritten last", false,
       [&](TOctets& o) {
         departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain").Cardinal32(objectdb::kTagArticleNonEcrit);
       },
       1},
      {"unknown marker", false,
       [&](TOctets& o) {
         departement(o.Cardinal32(3).Cardinal32(3), 1, "01", "Ain").Cardinal32(0x42424242).Octet(0, 74);
       },
       1},
      {"ends inside an image", false,
       [&](TOctets& o) {
         departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain").Cardinal32(objectdb::kTagArticleEcrit).Octet(1, 20);
       },
       1},
      // The packed image is taken with its tag under one bound: one byte
      // short of it, or a tag with nothing after, is read the common way.
      {"ends one byte short of an image", false,
       [&](TOctets& o) {
         departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain").Cardinal32(objectdb::kTagArticleEcrit).Octet(1, 73);
       },
       1},
      {"ends after a tag", false,
       [&](TOctets& o) {
         departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain").Cardinal32(objectdb::kTagArticleEcrit);
       },
       1},
      {"ends inside a marker", false,
       [&](TOctets& o) { departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain").Octet(0x41, 2); }, 1},
      {"more announced than written", false,
       [&](TOctets& o) { departement(o.Cardinal32(3).Cardinal32(4), 1, "01", "Ain"); }, 1},
      {"ident zero", false,
       [&](TOctets& o) {
         departement(departement(departement(o.Cardinal32(3).Cardinal32(3), 1, "01", "Ain"), 0, "00", "Nulle"), 2,
                     "02", "Aisne");
       },
       2},
      {"same ident twice", false,
       [&](TOctets& o) {
         departement(departement(o.Cardinal32(3).Cardinal32(2), 1, "01", "Ain"), 1, "99", "Double");
       },
       1},
      {"ident above the counter", false,
       [&](TOctets& o) {
         departement(departement(o.Cardinal32(1).Cardinal32(2), 1, "01", "Ain"), 7, "07", "Ardeche");
       },
       2},
      {"towns", true,
       [&](TOctets& o) { ville(ville(o.Cardinal32(2).Cardinal32(2), 1, "Moulins", 3), 2, "Vichy", 3); }, 2},
      {"town of no department", true,
       [&](TOctets& o) { ville(ville(o.Cardinal32(2).Cardinal32(2), 1, "Moulins", 3), 2, "Nulle part", 17); }, 2},
      {"town unwritten then cut in its name", true,
       [&](TOctets& o) {
         ville(o.Cardinal32(2).Cardinal32(3), 1, "Moulins", 3)
             .Cardinal32(objectdb::kTagArticleNonEcrit)
             .Cardinal32(objectdb::kTagArticleEcrit)
             .Cardinal32(2)
             .Cardinal32(40)
             .Octet('V', 3);
       },
       1},
  };
  for (const TCas& c : cas) {
    TOctets o;
    c.Remplir(o);
    const TLecture memoire = LireSection(o.V, c.Villes, TypeFlux::Memoire);
    EXPECT_EQ(memoire.Lignes.size(), c.Lignes) << c.Nom << "\n" << Texte(memoire);
    for (TypeFlux autre : {TypeFlux::Vue, TypeFlux::SansOctets}) {
      const TLecture l = LireSection(o.V, c.Villes, autre);
      EXPECT_EQ(memoire, l) << c.Nom << " (" << int(autre) << ")\n" << Texte(memoire) << "---\n" << Texte(l);
    }
  }
}

TEST_F(StoredTable, IdentZeroIsDropped) {
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  TOctets o;
  o.Cardinal32(0).Cardinal32(1).Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(0).ChaineCourte("01", 3).ChaineCourte(
      "Ain", 30);
  EXPECT_TRUE(Contient(Lire(Departements(), o.V), u"LireArticle DEPARTEMENT : Ident = 0"));
  EXPECT_EQ(Base.Departements->NombreArticles(), 0u);
}

TEST_F(StoredTable, MissingDepartmentGivesReferenceZeroUnderOneError) {
  Base.Departement(3, u"03", u"Allier");
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  TOctets o;
  o.Cardinal32(2).Cardinal32(2);
  o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(1).Chaine("Moulins").Cardinal32(3).Chaine("03190");
  o.Cardinal32(objectdb::kTagArticleEcrit).Cardinal32(2).Chaine("Nulle part").Cardinal32(17).Chaine("");
  const String erreur = Lire(Villes(), o.V);
  EXPECT_TRUE(Contient(erreur, u"    LireArticle VILLE : Erreur de convertion\n"
                               u"      Erreur conversion déserialisation TXiVille\n"
                               u"        Article inexistant TXiDepartement - IDENT = 17\n"))
      << platform::U8(erreur);
  ASSERT_EQ(Base.Villes->NombreArticles(), 2u);
  EXPECT_EQ(Base.Villes->Get(Base.Villes->IdentEnNumero(1)).NumeroDepartement, Base.Departements->IdentEnNumero(3));
  EXPECT_EQ(Base.Villes->Get(Base.Villes->IdentEnNumero(2)).NumeroDepartement, 0u);
}

TEST_F(StoredTable, ReferenceConversionSettings) {
  const Cardinal n = Base.Departement(3, u"03", u"Allier");
  TRef<core::IErreur> e;
  EXPECT_EQ(IdentEnNumeroDeserialisation(Base.Departements, 3, true, Base.Villes, e), n);
  EXPECT_EQ(IdentEnNumeroDeserialisation(Base.Departements, 0, false, Base.Villes, e), 0u);
  EXPECT_EQ(IdentEnNumeroDeserialisation(Base.Departements, 17, false, Base.Villes, e, true, 99), 99u);
  EXPECT_FALSE(e);
  // Two failures of one article: one parent, two children; zero is an error here.
  EXPECT_EQ(IdentEnNumeroDeserialisation(Base.Departements, 17, false, Base.Villes, e), 0u);
  EXPECT_EQ(IdentEnNumeroDeserialisation(Base.Departements, 0, true, Base.Villes, e), 0u);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Erreur conversion déserialisation TXiVille");
  ASSERT_EQ(e->NombreFils(), 2);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Article inexistant TXiDepartement - IDENT = 17");
  EXPECT_EQ(e->Fils()[1]->GetMessage(), u"Article inexistant TXiDepartement - IDENT = 0");
  TRef<core::IErreur> sansAppelant;
  IdentEnNumeroDeserialisation(Base.Departements, 8, false, nullptr, sansAppelant);
  EXPECT_EQ(sansAppelant->GetMessage(), u"Erreur conversion déserialisation Table obsolète et supprimée");
  // Writing: number to ident.
  TRef<core::IErreur> s;
  EXPECT_EQ(NumeroEnIdentSerialisation(Base.Departements, n, true, Base.Villes, s), 3u);
  EXPECT_EQ(NumeroEnIdentSerialisation(Base.Departements, 0, false, Base.Villes, s), 0u);
  EXPECT_EQ(NumeroEnIdentSerialisation(Base.Departements, 42, false, Base.Villes, s, true, 7), 7u);
  EXPECT_FALSE(s);
  EXPECT_EQ(NumeroEnIdentSerialisation(Base.Departements, 42, false, Base.Villes, s), 0u);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetMessage(), u"Erreur conversion sérialisation TXiVille");
  EXPECT_EQ(s->Fils()[0]->GetMessage(), u"Article inexistant TXiDepartement - Numero = 42");
}

TEST_F(StoredTable, TownsRoundTripThroughTheirIdents) {
  const Cardinal d = Base.Departement(3, u"03", u"Allier");
  TypeVille v;
  v.Ident = 8;
  v.Libelle = u"Vichy";
  v.NumeroDepartement = d;
  v.CodeCommuneInsee = u"03310";
  Base.Villes->SetCompteurIdent(8);
  Base.Villes->CreerArticle_Untyped(&v);
  Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  const auto o = Ecrire(Villes());
  TBaseXiEssai autre;
  autre.Departement(3, u"03", u"Allier");
  TNetBaseEssaiQdr netAutre(autre);
  netAutre.Ouvrir(P::Tzq_VELMARE, TypeVersion(12), [](TNetBaseEssaiQdr& B) {
    essai::DeclarerDepartementsEtVilles(B, ClasseNetXi<TNetDepartementEssai>());
  });
  EXPECT_EQ(Lire(netAutre.Table<TNetXiQdr>(u"VILLE"), o), u"");
  const TypeVille lue = autre.Villes->Get(autre.Villes->IdentEnNumero(8));
  EXPECT_EQ(lue.Libelle, u"Vichy");
  EXPECT_EQ(lue.CodeCommuneInsee, u"03310");
  EXPECT_EQ(lue.NumeroDepartement, autre.Departements->IdentEnNumero(3));
}

TEST_F(StoredTable, OldLayoutCannotWrite) {
  Base.Departement(1, u"01", u"Ain");
  Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), ClasseNetXi<TNetDepartementEssaiAncien>());
  auto f = essai::Formateur();
  try {
    Departements()->SerialiserTout(f.get(), core::TFSComplet::Format());
    ADD_FAILURE() << "an old layout must not write";
  } catch (objectdb::EExceptionSerializationNetDonnee& e) {
    EXPECT_TRUE(Contient(Arbre(e.GetResultat()), u"DEPARTEMENT : le format TNetDepartementEssaiAncien ne s'écrit pas"))
        << platform::U8(Arbre(e.GetResultat()));
  }
  // The article was written as not written.
  const auto o = essai::Octets(*f);
  ASSERT_EQ(o.size(), 12u);
  EXPECT_EQ(o[8], 0x41);
  EXPECT_EQ(o[9], 0x6E);
}

// An instanciator of a table that exists in old bases only.
objectdb::TNetXi* InstancierTableAncienne(objectdb::TNetBase& ABase) {
  const bool ancienne = ABase.GetProduitLu() == P::Tzq_VELMARE && VersionAvant(ABase.GetVersion(), 11, 0, 0);
  return EnregistrerNetXi(ABase, ancienne ? ClasseNetXi<TNetDepartementEssaiAncien>() : nullptr,
                          typeid(essai::TXiDepartement), u"DEPARTEMENT", u".DEP", TypeVersion());
}

TEST_F(StoredTable, OldOnlyTableRegistersNothingInACurrentBase) {
  objectdb::TNetXi* resultat = reinterpret_cast<objectdb::TNetXi*>(1);
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12), [&](TNetBaseEssaiQdr& B) { resultat = InstancierTableAncienne(B); });
  EXPECT_EQ(resultat, nullptr);
  EXPECT_EQ(Net.GetNetDonneeDuNom(u"DEPARTEMENT"), nullptr);
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(10), [&](TNetBaseEssaiQdr& B) { resultat = InstancierTableAncienne(B); });
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(Net.GetNetDonneeDuNom(u"DEPARTEMENT"), resultat);
}

class TConvertisseurEssai : public core::TObjetInterfacable, public virtual core::IConvertisseurPostLecture {
 public:
  TConvertisseurEssai() : core::TObjetInterfacable(false) { ++Crees; }
  void ExecuterPostLecture() override { ++Executions; }
  static inline int Crees = 0, Executions = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IConvertisseurPostLecture>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
std::unique_ptr<core::TObject, core::TLibereur> NouveauConvertisseur() {
  return std::unique_ptr<core::TObject, core::TLibereur>(core::Creer<TConvertisseurEssai>().release());
}

TEST_F(StoredTable, TablesSharingAConverterShareOneObject) {
  TConvertisseurEssai::Crees = TConvertisseurEssai::Executions = 0;
  const auto declarer = [](TNetBaseEssaiQdr& B) {
    essai::DeclarerDepartementsEtVilles(B, ClasseNetXi<TNetDepartementEssai>());
    AjouterConvertisseur(B.GetNetDonneeDuNom(u"DEPARTEMENT")->CommeNetXi(), u"VilleDepartement", true,
                         &NouveauConvertisseur);
    AjouterConvertisseur(B.GetNetDonneeDuNom(u"VILLE")->CommeNetXi(), u"VilleDepartement", true,
                         &NouveauConvertisseur);
    AjouterConvertisseur(B.GetNetDonneeDuNom(u"VILLE")->CommeNetXi(), u"ParNomSeulement", false,
                         &NouveauConvertisseur);
  };
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(11, 5), declarer);
  ASSERT_NE(Net.GetConvertisseurs(), nullptr);
  EXPECT_EQ(TConvertisseurEssai::Crees, 2);
  EXPECT_NE(Net.GetConvertisseurs()->Get(u"VilleDepartement"), nullptr);
  Net.GetConvertisseurs()->TraiterPostLecture();
  // Only the one added for the post-reading pass runs.
  EXPECT_EQ(TConvertisseurEssai::Executions, 1);
  TBaseXiEssai autre;
  TNetBaseEssaiQdr courante(autre);
  TConvertisseurEssai::Crees = 0;
  courante.Ouvrir(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), declarer);
  EXPECT_EQ(courante.GetConvertisseurs(), nullptr);
  EXPECT_EQ(TConvertisseurEssai::Crees, 0);
}

TEST(StoredTableServices, AbsentServiceGivesNil) {
  TBaseXiEssai base;
  EXPECT_FALSE(GetServiceVille(&base));
  objectdb::TListeProxiesServicesInvocables liste;
  base.SetListeProxies(&liste);
  EXPECT_FALSE(GetServiceDepartement(&base));
  EXPECT_FALSE(GetServiceFichierExterne(nullptr));
  base.SetListeProxies(nullptr);
}

// ---- old multi-file files ----

class TFormatEssaiAvecCompteur
    : public TFormatMultiFichierAvecEntete<0xEDBD, TNetXiMultiFichierAvecEnteteEtCompteurFormatter> {
 public:
  using TFormatMultiFichierAvecEntete::TFormatMultiFichierAvecEntete;
  void RemplirEntete(TypeEnteteMultiFichier& AEntete) override { AEntete.Entete.Signature = 0xEDBD; }
};

class TFormatEssaiSansCompteur : public TFormatMultiFichierAvecEntete<0xEDBE, TNetXiMultiFichierAvecEnteteFormatter> {
 public:
  using TFormatMultiFichierAvecEntete::TFormatMultiFichierAvecEntete;
  void RemplirEntete(TypeEnteteMultiFichier& AEntete) override { AEntete.Entete.Signature = 0xEDBE; }
};

class TFormatEssaiBrisquet : public TNetXiMultiFichierFormatter, public virtual INetFormatterNombreArticles {
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  Integer NombreArticlesDeDonnee(const String& ANom) override { return ANom == u"DEPARTEMENT" ? 1 : 0; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<INetFormatterNombreArticles>(this, AIID, AObjet) ||
           TNetXiMultiFichierFormatter::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(StoredTable, MultiFileTableHeaders) {
  Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 9, 9), ClasseNetXi<TNetDepartementEssaiAncien>());
  const auto article = [](Cardinal ident, char code) {
    TOctets o;
    o.Cardinal32(ident).Octet(1).Octet(static_cast<uint8_t>(code)).Octet(0, 2).Octet(1).Octet('X').Octet(0, 30).Octet(0, 4);
    return o.V;
  };
  // With a counter: counter 12, the empty slot, two articles, 10 stray bytes.
  {
    TOctets o;
    o.Cardinal32(12).Octet(0xFF, 44).Ajouter(article(3, 'A')).Ajouter(article(5, 'B')).Octet(0, 10);
    core::TMemoryStream flux(o.V);
    auto base = essai::Formateur(&flux);
    auto f = core::Creer<TFormatEssaiAvecCompteur>(static_cast<core::IFormatter*>(base.get()));
    TRef<core::IErreur> e;
    Departements()->LireEntete(f.get(), e);
    EXPECT_EQ(Departements()->FNbArticles, 2);
    EXPECT_EQ(Base.Departements->CompteurIdent(), 12u);
    EXPECT_EQ(flux.Position(), 4 + 44);
  }
  // Headerless: the first slot from the start.
  {
    TOctets o;
    o.Octet(0xFF, 44).Ajouter(article(3, 'A'));
    core::TMemoryStream flux(o.V);
    auto base = essai::Formateur(&flux);
    auto f = core::Creer<TNetXiMultiFichierSansEnteteFormatter>(static_cast<core::IFormatter*>(base.get()));
    TRef<core::IErreur> e;
    Departements()->LireEntete(f.get(), e);
    EXPECT_EQ(Departements()->FNbArticles, 1);
    EXPECT_EQ(flux.Position(), 44);
  }
  // A header file without a counter: the slots begin after its 316 bytes.
  {
    TOctets o;
    o.Octet(0, 316).Octet(0xFF, 44).Ajouter(article(3, 'A')).Ajouter(article(4, 'B'));
    core::TMemoryStream flux(o.V);
    auto base = essai::Formateur(&flux);
    auto f = core::Creer<TFormatEssaiSansCompteur>(static_cast<core::IFormatter*>(base.get()));
    TRef<core::IErreur> e;
    Departements()->LireEntete(f.get(), e);
    EXPECT_EQ(Departements()->FNbArticles, 2);
    EXPECT_EQ(flux.Position(), 316 + 44);
  }
  // A counter that cannot be read.
  {
    core::TMemoryStream flux(std::vector<uint8_t>{1, 2});
    auto base = essai::Formateur(&flux);
    auto f = core::Creer<TFormatEssaiAvecCompteur>(static_cast<core::IFormatter*>(base.get()));
    TRef<core::IErreur> e;
    try {
      Departements()->LireEntete(f.get(), e);
      ADD_FAILURE();
    } catch (const objectdb::EExceptionLectureStream& x) {
      EXPECT_EQ(x.Message(), u"Erreur lecture entête de la donnée DEPARTEMENT");
    }
  }
  // The teacher edition's reader gives the count.
  {
    core::TMemoryStream flux;
    auto base = essai::Formateur(&flux);
    auto f = core::Creer<TFormatEssaiBrisquet>(static_cast<core::IFormatter*>(base.get()));
    TRef<core::IErreur> e;
    Departements()->LireEntete(f.get(), e);
    EXPECT_EQ(Departements()->FNbArticles, 1);
  }
}

TEST(MultiFileFormatters, HeadlessFileIsRecognisedByItsFirstFourBytes) {
  for (const auto& [octets, attendu] : std::vector<std::pair<std::vector<uint8_t>, bool>>{
           {{0xFF, 0xFF, 0xFF, 0xFF, 1}, true}, {{0xFF, 0xFF, 0xFF, 0xFE, 1}, false}, {{0xFF, 0xFF, 0xFF}, false}}) {
    core::TMemoryStream flux(octets);
    auto f = essai::Formateur(&flux);
    flux.SetPosition(2);
    EXPECT_EQ(TNetXiMultiFichierSansEnteteFormatter::EstConcerneEnLecture(0xFFFF, u".DEP", f.get()), attendu);
    EXPECT_EQ(flux.Position(), 2);
  }
  core::TMemoryStream flux(std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF});
  auto f = essai::Formateur(&flux);
  EXPECT_FALSE(TNetXiMultiFichierSansEnteteFormatter::EstConcerneEnLecture(0xFFFE, u".DEP", f.get()));
  EXPECT_TRUE(TFormatEssaiAvecCompteur::EstConcerneEnLecture(0xEDBD, u".DEP", f.get()));
  EXPECT_FALSE(TFormatEssaiAvecCompteur::EstConcerneEnLecture(0xEDBE, u".DEP", f.get()));
  EXPECT_EQ(TNetXiMultiFichierAvecEnteteFormatter::GetTailleEnteteFichier(), 316);
  EXPECT_EQ(TNetXiMultiFichierSansEnteteFormatter::GetTailleEnteteFichier(), 0);
}

class TFormatEssaiIdentifiant : public TFormatEssaiAvecCompteur {
 public:
  using TFormatEssaiAvecCompteur::TFormatEssaiAvecCompteur;
  String Attendu = u"BASE-1";

 protected:
  String IdentifiantBaseAttendu() override { return Attendu; }
};

TEST(MultiFileFormatters, HeaderNamingAnotherBaseIsReportedAndShortHeaderRaises) {
  TypeEnteteMultiFichier entete{};
  entete.Entete.Signature = 0xEDBD;
  const std::string id = "BASE-2";
  entete.IdentifiantBase[0] = static_cast<core::Byte>(id.size());
  std::memcpy(entete.IdentifiantBase + 1, id.data(), id.size());
  std::vector<uint8_t> octets(reinterpret_cast<uint8_t*>(&entete), reinterpret_cast<uint8_t*>(&entete) + 316);
  octets.push_back(7);
  core::TMemoryStream flux(octets);
  auto base = essai::Formateur(&flux);
  auto f = core::Creer<TFormatEssaiIdentifiant>(static_cast<core::IFormatter*>(base.get()));
  auto e = f->LireEnteteFichier();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"IdentifiantBase différent dans le fichier ");
  // The file goes on after its header.
  EXPECT_EQ(flux.Position(), 316);
  EXPECT_TRUE(f->NetDonneeSuivante());
  EXPECT_FALSE(f->NetDonneeSuivante());
  flux.SetPosition(0);
  f->Attendu = u"BASE-2";
  EXPECT_FALSE(f->LireEnteteFichier());
  // Fewer than 316 bytes.
  core::TMemoryStream court(std::vector<uint8_t>(octets.begin(), octets.begin() + 315));
  auto b2 = essai::Formateur(&court);
  auto g = core::Creer<TFormatEssaiIdentifiant>(static_cast<core::IFormatter*>(b2.get()));
  try {
    core::IgnorerResultat(g->LireEnteteFichier(), u"it raises");
    ADD_FAILURE();
  } catch (const objectdb::EExceptionLectureStream& x) {
    EXPECT_EQ(x.Message(), u"LireEnteteFichier  : Erreur chargement");
  }
  core::TypeVersion v(3);
  objectdb::TypeProduitQuorvel p = P::Tzq_ZKT;
  EXPECT_EQ(g->InfosVersionFichier(v, p), objectdb::TypeInfosVersionFichier::ivSansVersion);
  EXPECT_EQ(v.NoVersion, 3u);
  EXPECT_EQ(p, P::Tzq_ZKT);
}

}  // namespace
}  // namespace formats::shared::net_xi_qdr_test
