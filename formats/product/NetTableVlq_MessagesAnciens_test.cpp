// Older layouts of the sent letters and sent text messages: records built
// byte by byte at their offsets (fillers 0xA5), read through the product
// base's registration, their people resolved in the base.
#include <gtest/gtest.h>

#include <cstring>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/product/NetTableVlq_Messages.h"
#include "formats/shared/EssaiLettres_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"

namespace formats::product::messages_anciens_test {

using P = objectdb::TypeProduitQuorvel;

using essai::TBaseVlqEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
namespace as = model::assessment;
using GIM = ms::TypeGenreIndividuMessage;
using CM = ms::TypeCategorieMessage;
using core::TypeVersion;
constexpr Cardinal kMarqueurEnvoyes = 0x69547241;
constexpr double kDateEnvoi = 45000.5;

// A raw record of ATaille bytes, fillers 0xA5 so that a shifted read shows.
struct TBrutEnvoye {
  explicit TBrutEnvoye(size_t ATaille) : V(ATaille, 0xA5) {}
  TBrutEnvoye& C32(size_t o, Cardinal c) {
    for (int i = 0; i < 4; ++i) V.at(o + i) = static_cast<uint8_t>(c >> (8 * i));
    return *this;
  }
  TBrutEnvoye& O(size_t o, uint8_t b) {
    V.at(o) = b;
    return *this;
  }
  TBrutEnvoye& D(size_t o, double d) {
    std::memcpy(&V.at(o), &d, 8);
    return *this;
  }
  // ANSI short string of AWidth bytes (length byte first).
  TBrutEnvoye& A(size_t o, size_t AWidth, const std::string& s) {
    V.at(o) = static_cast<uint8_t>(s.size());
    for (size_t i = 0; i + 1 < AWidth; ++i) V.at(o + 1 + i) = i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
    return *this;
  }
  // Unicode short string of capacity N (16-bit length first).
  TBrutEnvoye& U(size_t o, size_t N, const std::string& s) {
    V.at(o) = static_cast<uint8_t>(s.size());
    V.at(o + 1) = 0;
    for (size_t i = 0; i < N; ++i) {
      V.at(o + 2 + 2 * i) = i < s.size() ? static_cast<uint8_t>(s[i]) : 0;
      V.at(o + 3 + 2 * i) = 0;
    }
    return *this;
  }
  // The same from UTF-16 units, each written low byte first; ALongueur is
  // the stored length (the text's own by default).
  TBrutEnvoye& U16(size_t o, size_t N, const std::u16string& s, int ALongueur = -1) {
    const auto n = static_cast<uint16_t>(ALongueur < 0 ? s.size() : static_cast<size_t>(ALongueur));
    V.at(o) = static_cast<uint8_t>(n & 0xFF);
    V.at(o + 1) = static_cast<uint8_t>(n >> 8);
    for (size_t i = 0; i < N; ++i) {
      const char16_t c = i < s.size() ? s[i] : u'\0';
      V.at(o + 2 + 2 * i) = static_cast<uint8_t>(c & 0xFF);
      V.at(o + 3 + 2 * i) = static_cast<uint8_t>(c >> 8);
    }
    return *this;
  }
  std::vector<uint8_t> V;
};

struct TEnvoyesEssai {
  TEnvoyesEssai(P AProduit, TypeVersion AVersion) {
    e.Ouvrir(AProduit, AVersion);
    auto& x = *e.Xi;
    Fichiers = core::CreerRef<formats::shared::essai::TServiceFichierExterneFaux>(x.XiFichierExterne());
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceFichierExterne::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<mc::IServiceFichierExterne>(Fichiers)));
    Proxies.SetProxy(mc::IServiceFichierExterne::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    objectdb::TBaseXi::SetListeProxies(x, &Proxies);
    Professeur = Creer(x.XiProfesseur(), 11, [](auto& p) { p.Nom = u"Martin"; p.Prenom = u"Paul"; });
    Responsable = Creer(x.XiResponsable(), 12, [](auto& r) { r.Nom = u"Durand"; r.Prenoms = u"Anne"; });
    Eleve = Creer(x.XiEleve(), 13, [](auto& l) { l.Nom = u"Petit"; l.Prenom = u"Léa"; });
    Personnel = Creer(x.XiPersonnel(), 14, [](auto& p) { p.Nom = u"Bernard"; p.Prenom = u"Luc"; });
    const Cardinal classe = Creer(x.XiClasse(), 15, [](as::TypeClasse& c) { c.Nom = core::TypeChaineCourte30(u"3A"); });
    Creer(x.XiRelationClasseEleve(), 16, [&](as::TypeRelationClasseEleve& r) {
      r.NumeroClasse = classe;
      r.NumeroEleve = Eleve;
      r.DateDebut = kDateEnvoi - 100;
      r.DateFin = kDateEnvoi + 100;
    });
  }
  ~TEnvoyesEssai() { objectdb::TBaseXi::SetListeProxies(*e.Xi, nullptr); }
  template <class T, class F>
  static Cardinal Creer(T* ATable, Cardinal AIdent, F ARemplir) {
    typename T::TypeArticle r;
    ATable->InitialiserArticle(r);
    r.Ident = AIdent;
    ARemplir(r);
    if (AIdent > ATable->CompteurIdent()) ATable->SetCompteurIdent(AIdent);
    return ATable->CreerArticle(r);
  }
  // Reads a table's section; the error tree's messages, "" when none.
  String Lire(const char16_t* ATable, const std::vector<TBrutEnvoye>& ALignes, bool AMarqueur) {
    TOctetsSection o;
    o.C(1000).C(static_cast<Cardinal>(ALignes.size()));  // ident counter, count
    for (const auto& l : ALignes) {
      if (AMarqueur) o.C(kMarqueurEnvoyes);
      o.V.insert(o.V.end(), l.V.begin(), l.V.end());
    }
    return essai::LireSection(*e.Net, ATable, o.V);
  }
  struct TOctetsSection {
    std::vector<uint8_t> V;
    TOctetsSection& C(Cardinal c) {
      for (int i = 0; i < 4; ++i) V.push_back(static_cast<uint8_t>(c >> (8 * i)));
      return *this;
    }
  };
  const ms::TypeLettreEnvoyee* Lettre(Cardinal AIdent) {
    return e.Xi->XiLettreEnvoyee()->Lire(e.Xi->XiLettreEnvoyee()->IdentEnNumero(AIdent));
  }
  const ms::TypeSMSEnvoye* SMS(Cardinal AIdent) {
    return e.Xi->XiSMSEnvoye()->Lire(e.Xi->XiSMSEnvoye()->IdentEnNumero(AIdent));
  }

  TBaseVlqEssai e;
  objectdb::TListeProxiesServicesInvocables Proxies;
  TRef<formats::shared::essai::TServiceFichierExterneFaux> Fichiers;
  Cardinal Professeur = 0, Responsable = 0, Eleve = 0, Personnel = 0;
};

bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }

static_assert(formats::shared::TailleBrute<TypeNetLettreEnvoyeeZKTAvant14_0_2>() == 96);
static_assert(formats::shared::TailleBrute<TypeNetLettreEnvoyeeZKTAvant15_0_0>() == 336);
static_assert(formats::shared::TailleBrute<TypeNetLettreEnvoyeeZKTAvant16_0_0>() == 636);
static_assert(formats::shared::TailleBrute<TypeNetLettreEnvoyeeVLQAvant11_0_0>() == 96);
static_assert(formats::shared::TailleBrute<TypeNetSMSEnvoyeZKTAvant15_0_0>() == 352);
static_assert(formats::shared::TailleBrute<TypeNetSMSEnvoyeZKTAvant16_0_0>() == 631);
static_assert(formats::shared::TailleBrute<TypeNetSMSEnvoyeVLQAvant11_0_0>() == 392);
static_assert(formats::shared::TailleBrute<TypeNetSMSEnvoyeVLQAvant12_0_0>() == 725);
static_assert(formats::shared::TailleBrute<TypeNetLettreEnvoyeeVLQAvant12_0_0>() == 0);

// TypeNetLettreEnvoyeeVLQAvant11_0_0: Ident 4, GenreRessource 8,
// IdentRessource 12, Date 16, IdentLettreType 24, Commentaire 28 (51),
// CategorieCourrier 92.
TBrutEnvoye LettreVLQ11(Cardinal AIdent, uint8_t AGenre, Cardinal ARessource, const std::string& ACommentaire,
                        uint8_t ACategorie) {
  TBrutEnvoye b(96);
  b.C32(0, 0).C32(4, AIdent).O(8, AGenre).C32(12, ARessource).D(16, kDateEnvoi).C32(24, 0);
  b.A(28, 51, ACommentaire).A(79, 13, "A.DOC").O(92, ACategorie);
  return b;
}

// This product's letter about the student, of category 15 (an absence),
// whose comment names its recipient.
void AttendreLettreDAbsenceDeLEleve(const TEnvoyesEssai& t, const ms::TypeLettreEnvoyee& l) {
  EXPECT_EQ(l._GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(l.NumeroCible, t.Eleve);
  EXPECT_EQ(l.NomCible, u"Petit Léa");
  EXPECT_EQ(l.NomClasseCible, u"3A");
  EXPECT_EQ(l.NomDestinataire, u"Mme Durand");
  EXPECT_EQ(l.NumeroDestinataire, 0u);
  EXPECT_EQ(l._Categorie, static_cast<Integer>(CM::CM_Absence));
  EXPECT_EQ(l._GenreDestinataire, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(l.DateEnvoi, kDateEnvoi);
  EXPECT_EQ(l.ProduitEnvoyeur, P::Tzq_VELMARE);
}

TEST(SentLetterOldLayouts, ThisProductsLettersAboutAStudentAndAStaffMember) {
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0));
  const String erreur = t.Lire(u"LETTREENVOYEE",
                               {LettreVLQ11(1, 0, 13, "Mme Durand", 1), LettreVLQ11(2, 4, 14, "", 0),
                                LettreVLQ11(3, 9, 77, "", 0)},
                               false);
  // The unknown kind's person is looked up among the teachers, where 77 is none.
  EXPECT_TRUE(Contient(erreur, u"Article inexistant TXiProfesseur")) << platform::U8(erreur);
  EXPECT_FALSE(Contient(erreur, u"Genre destinataire inexistant !")) << platform::U8(erreur);
  const ms::TypeLettreEnvoyee* eleve = t.Lettre(1);
  ASSERT_NE(eleve, nullptr);
  AttendreLettreDAbsenceDeLEleve(t, *eleve);
  EXPECT_EQ(t.e.Xi->XiFichierExterne()->CheminRelatif(eleve->NumeroFichierExterne), u"SansFichier");
  const ms::TypeLettreEnvoyee* personnel = t.Lettre(2);
  ASSERT_NE(personnel, nullptr);
  EXPECT_EQ(personnel->NumeroCible, t.Personnel);
  EXPECT_EQ(personnel->NumeroDestinataire, t.Personnel);
  EXPECT_EQ(personnel->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Personnel));
  EXPECT_EQ(personnel->NomDestinataire, u"Bernard Luc");
  EXPECT_EQ(personnel->NomClasseCible, u"");
  const ms::TypeLettreEnvoyee* inconnu = t.Lettre(3);
  ASSERT_NE(inconnu, nullptr);
  EXPECT_EQ(inconnu->NumeroCible, 0u);
  EXPECT_EQ(inconnu->_GenreCible, static_cast<Integer>(GIM::GIM_Professeur));
}

// Before 12.0.0 this product's letters travel field by field: Ident, the
// kind as a Word, IdentRessource, Date, IdentLettreType, the comment and the
// archive's name as strings (a 4-byte length, then UTF-8), the category as a
// Word; the high bytes of both Words (0xA5) are not read.
TEST(SentLetterOldLayouts, ThisProductsLettersBefore12AreReadFieldByField) {
  TBrutEnvoye b(47);
  b.C32(0, 1).O(4, 0).O(5, 0xA5).C32(6, 13).D(10, kDateEnvoi).C32(18, 0);
  b.C32(22, 10).C32(36, 5).O(45, 15).O(46, 0xA5);
  const std::string commentaire = "Mme Durand", archive = "A.DOC";
  std::copy(commentaire.begin(), commentaire.end(), b.V.begin() + 26);
  std::copy(archive.begin(), archive.end(), b.V.begin() + 40);
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  EXPECT_EQ(t.Lire(u"LETTREENVOYEE", {b}, true), u"");
  const ms::TypeLettreEnvoyee* l = t.Lettre(1);
  ASSERT_NE(l, nullptr);
  AttendreLettreDAbsenceDeLEleve(t, *l);
  EXPECT_EQ(l->NumeroLettreType, 0u);
}

TEST(SentLetterOldLayouts, ThisProductsLetterOfAnUnknownKindNamesTheTeacherOfItsIdent) {
  for (const uint8_t genre : {uint8_t{6}, uint8_t{0xFF}}) {
    SCOPED_TRACE(genre);
    TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0));
    EXPECT_EQ(t.Lire(u"LETTREENVOYEE", {LettreVLQ11(1, genre, 11, "", 0)}, false), u"");
    const ms::TypeLettreEnvoyee* l = t.Lettre(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->_GenreCible, static_cast<Integer>(GIM::GIM_Professeur));
    EXPECT_EQ(l->NumeroCible, t.Professeur);
    EXPECT_EQ(l->NomCible, u"Martin Paul");
    EXPECT_EQ(l->NumeroDestinataire, t.Professeur);
    EXPECT_EQ(l->NomDestinataire, u"Martin Paul");
    EXPECT_EQ(l->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Professeur));
    EXPECT_EQ(l->_Categorie, static_cast<Integer>(CM::CM_Divers));
  }
}

TEST(SentLetterOldLayouts, TimetablingLettersResolveTeachersAndGuardiansOnly) {
  TEnvoyesEssai t(P::Tzq_ZKT, TypeVersion(14, 0, 1, 9));
  // TypeNetLettreEnvoyeeZKTAvant14_0_2: GenreDestinataire 4, Categorie 5,
  // IdentRessource 8, Date 16, IdentLettreType 88.
  const auto lettre = [](Cardinal AIdent, uint8_t ADestinataire, uint8_t ACategorie, Cardinal ARessource) {
    TBrutEnvoye b(96);
    b.C32(0, AIdent).O(4, ADestinataire).O(5, ACategorie).C32(8, ARessource).D(16, kDateEnvoi).C32(88, 0);
    return b;
  };
  const String erreur = t.Lire(u"LETTREENVOYEE", {lettre(1, 0, 2, 11), lettre(2, 1, 2, 12), lettre(3, 2, 2, 13)}, false);
  EXPECT_TRUE(Contient(erreur, u"Genre destinataire inexistant !")) << platform::U8(erreur);
  ASSERT_NE(t.Lettre(1), nullptr);
  EXPECT_EQ(t.Lettre(1)->NumeroDestinataire, t.Professeur);
  EXPECT_EQ(t.Lettre(1)->NumeroCible, t.Professeur);
  EXPECT_EQ(t.Lettre(1)->NomDestinataire, u"Martin Paul");
  EXPECT_EQ(t.Lettre(1)->_Categorie, static_cast<Integer>(CM::CM_Divers));
  ASSERT_NE(t.Lettre(2), nullptr);
  EXPECT_EQ(t.Lettre(2)->NumeroDestinataire, t.Responsable);
  EXPECT_EQ(t.Lettre(2)->_GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(t.Lettre(2)->NumeroCible, 0u);
  ASSERT_NE(t.Lettre(3), nullptr) << "the letter is kept";
  EXPECT_EQ(t.Lettre(3)->NumeroDestinataire, 0u);
  EXPECT_EQ(t.Lettre(3)->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Eleve));
}

// TypeNetSMSEnvoyeVLQAvant12_0_0: GenreRessource 44, IdentRessource 45,
// Texte 53 (322), Destinataire 375 (94), TelDestinataire 469 (42), Cout 717.
TBrutEnvoye SMSVLQ12(Cardinal AIdent, uint8_t AGenre, Cardinal ARessource, const std::string& ANom) {
  TBrutEnvoye b(725);
  b.C32(0, AIdent).U(4, 15, "JQ" + std::to_string(AIdent)).D(36, kDateEnvoi).O(44, AGenre).C32(45, ARessource);
  b.C32(49, 0).U(53, 160, "Votre enfant est absent").U(375, 46, ANom).U(469, 20, "0611223344");
  b.C32(511, 2).U(515, 100, "").D(717, 0.05);
  return b;
}

TEST(SentSMSOldLayouts, ThisProductsSMSAboutAStudentAndToAVanishedGuardian) {
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  const String erreur =
      t.Lire(u"SMSENVOYE", {SMSVLQ12(1, 0, 13, "M. Durand"), SMSVLQ12(2, 2, 99, "Mme Disparue")}, true);
  EXPECT_TRUE(Contient(erreur, u"99")) << platform::U8(erreur);
  EXPECT_FALSE(Contient(erreur, u"Disparue")) << "errors name idents only";
  const ms::TypeSMSEnvoye* eleve = t.SMS(1);
  ASSERT_NE(eleve, nullptr);
  EXPECT_EQ(eleve->_GenreDestinataire, static_cast<Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(eleve->NumeroDestinataire, 0u);
  EXPECT_EQ(eleve->NomDestinataire, u"M. Durand");
  EXPECT_EQ(eleve->TelDestinataire, u"0611223344");
  EXPECT_EQ(eleve->_GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(eleve->NumeroCible, t.Eleve);
  EXPECT_EQ(eleve->NomCible, u"Petit Léa");
  EXPECT_EQ(eleve->NomClasseCible, u"3A");
  EXPECT_EQ(eleve->Texte, u"Votre enfant est absent");
  EXPECT_EQ(eleve->JQSMID, u"JQ1");
  EXPECT_EQ(eleve->CodeStatut, 2);
  EXPECT_EQ(eleve->Cout, 0.05);
  EXPECT_TRUE(eleve->EstExtrait);
  EXPECT_EQ(eleve->ProduitEnvoyeur, P::Tzq_VELMARE);
  const ms::TypeSMSEnvoye* disparu = t.SMS(2);
  ASSERT_NE(disparu, nullptr);
  EXPECT_EQ(disparu->NumeroDestinataire, 0u);
  EXPECT_EQ(disparu->NumeroCible, 0u);
  EXPECT_EQ(disparu->NomCible, u"Mme Disparue");
}

// A record of that layout with its texts given as UTF-16; a stored length
// of -1 is the text's own.
struct TTextesSMS {
  std::u16string JQSMID, Texte, Destinataire, Telephone, Erreur;
  int LongueurTexte = -1;
};
TBrutEnvoye SMSVLQ12Textes(Cardinal AIdent, const TTextesSMS& T) {
  TBrutEnvoye b(725);
  b.C32(0, AIdent).U16(4, 15, T.JQSMID).D(36, kDateEnvoi).O(44, 2).C32(45, 12).C32(49, 0);
  b.U16(53, 160, T.Texte, T.LongueurTexte).U16(375, 46, T.Destinataire).U16(469, 20, T.Telephone);
  b.C32(511, 0).U16(515, 100, T.Erreur).D(717, 0);
  return b;
}

// The records of a section are converted one after the other into the same
// working record: each text is the record's own, whether longer or shorter
// than the one before, at full capacity or empty, and in any UTF-16 unit.
TEST(SentSMSOldLayouts, EachRecordsTextsAreItsOwnWhateverTheRecordBefore) {
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  std::u16string long160;
  for (int i = 0; i < 160; ++i) long160 += static_cast<char16_t>(i % 3 == 0 ? u'\u20AC' : i % 3 == 1 ? u'\u00E9' : u'a' + i % 26);
  const std::vector<TTextesSMS> textes = {
      {u"JQ0123456789ABC", long160, std::u16string(46, u'\u0152'), u"06112233445566778899", u"Refus \u00E9met"},
      {u"J", u"Ok", u"M.", u"06", u""},
      {u"", u"", u"", u"", u""},
      {u"JQ4", u"Texte \u20AC moyen", u"Mme \u00C9lise", u"0700000000", u"Erreur"},
  };
  std::vector<TBrutEnvoye> lignes;
  for (Cardinal i = 0; i < textes.size(); ++i) lignes.push_back(SMSVLQ12Textes(i + 1, textes[i]));
  const String erreur = t.Lire(u"SMSENVOYE", lignes, true);
  EXPECT_EQ(erreur, u"");
  for (Cardinal i = 0; i < textes.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const ms::TypeSMSEnvoye* s = t.SMS(i + 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->JQSMID, textes[i].JQSMID);
    EXPECT_EQ(s->Texte, textes[i].Texte);
    EXPECT_EQ(s->NomDestinataire, textes[i].Destinataire);
    EXPECT_EQ(s->TelDestinataire, textes[i].Telephone);
    EXPECT_EQ(s->Erreur, textes[i].Erreur);
    EXPECT_EQ(s->NumeroDestinataire, t.Responsable);
  }
}

// One record converted into a row that already holds longer texts, as a
// single record read is: the row's texts are the record's, none of the
// row's own left past them.
TEST(SentSMSOldLayouts, ARecordReadIntoAFilledRowReplacesItsTexts) {
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  auto* net = dynamic_cast<formats::shared::TNetXiQdr*>(t.e.Net->GetNetDonneeDuNom(u"SMSENVOYE"));
  ASSERT_NE(net, nullptr);
  ms::TypeSMSEnvoye ligne;
  ligne.JQSMID = u"JQ0123456789ABC";
  ligne.Texte = String(150, u'z');
  ligne.NomDestinataire = String(40, u'y');
  ligne.TelDestinataire = u"06112233445566778899";
  ligne.Erreur = String(90, u'w');
  ligne.NomCible = String(60, u'v');
  auto f = essai::Flux(SMSVLQ12Textes(7, {u"J7", u"Ok", u"M.", u"06", u"E"}).V);
  core::TConteneurParametre* conteneur = net->CreerConteneurNetArticle();
  net->LireArticleEx(conteneur, f.get(), &ligne);
  net->DetruireConteneurNetArticle(conteneur);
  EXPECT_EQ(ligne.Ident, 7u);
  EXPECT_EQ(ligne.JQSMID, u"J7");
  EXPECT_EQ(ligne.Texte, u"Ok");
  EXPECT_EQ(ligne.NomDestinataire, u"M.");
  EXPECT_EQ(ligne.TelDestinataire, u"06");
  EXPECT_EQ(ligne.Erreur, u"E");
  EXPECT_EQ(ligne.NomCible, u"Durand Anne");
}

// A stored length past the field's capacity fails that record alone, with
// the short string's own message; the records around it are read whole.
TEST(SentSMSOldLayouts, AStoredLengthPastItsCapacityFailsThatRecordOnly) {
  TEnvoyesEssai t(P::Tzq_VELMARE, TypeVersion(11, 0, 50, 0));
  TTextesSMS trop{u"JQ2", u"Coup\u00E9", u"M.", u"06", u""};
  trop.LongueurTexte = 161;
  const String erreur =
      t.Lire(u"SMSENVOYE",
             {SMSVLQ12Textes(1, {u"JQ1", std::u16string(120, u'x'), u"M.", u"06", u""}), SMSVLQ12Textes(2, trop),
              SMSVLQ12Textes(3, {u"JQ3", u"Court", u"M.", u"07", u""})},
             true);
  EXPECT_TRUE(Contient(erreur, u"TypeChaineCourte160")) << platform::U8(erreur);
  EXPECT_EQ(t.SMS(2), nullptr);
  ASSERT_NE(t.SMS(1), nullptr);
  EXPECT_EQ(t.SMS(1)->Texte, std::u16string(120, u'x'));
  ASSERT_NE(t.SMS(3), nullptr);
  EXPECT_EQ(t.SMS(3)->Texte, u"Court");
  EXPECT_EQ(t.SMS(3)->JQSMID, u"JQ3");
  EXPECT_EQ(t.SMS(3)->TelDestinataire, u"07");
}

TEST(SentSMSOldLayouts, TimetablingRecipientKindPastTheLastIsOutOfRange) {
  TEnvoyesEssai t(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0));
  // TypeNetSMSEnvoyeZKTAvant16_0_0: GenreDestinataire 44, IdentDestinataire 45.
  const auto sms = [](Cardinal AIdent, uint8_t AGenre, Cardinal ADestinataire) {
    TBrutEnvoye b(631);
    b.C32(0, AIdent).U(4, 15, "J").D(36, kDateEnvoi).O(44, AGenre).C32(45, ADestinataire).C32(49, 0);
    b.U(53, 20, "06").C32(95, 0).U(99, 100, "").D(301, 0).U(309, 160, "Bonjour");
    return b;
  };
  const String erreur = t.Lire(u"SMSENVOYE", {sms(1, 0, 11), sms(2, 9, 11)}, false);
  EXPECT_TRUE(Contient(erreur, u"Valeur hors limites")) << platform::U8(erreur);
  ASSERT_NE(t.SMS(1), nullptr);
  EXPECT_EQ(t.SMS(1)->NumeroDestinataire, t.Professeur);
  EXPECT_EQ(t.SMS(1)->NomDestinataire, u"Martin Paul");
  EXPECT_EQ(t.SMS(1)->ProduitEnvoyeur, P::Tzq_ZKT);
  EXPECT_EQ(t.SMS(2), nullptr);
}

// The timetabling layout's texts, a long record then a short one.
TEST(SentSMSOldLayouts, TimetablingTextsAreEachRecordsOwn) {
  TEnvoyesEssai t(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0));
  // TypeNetSMSEnvoyeZKTAvant16_0_0: JQSMID 4, Telephone 53, Erreur 99, Texte 309.
  const auto sms = [](Cardinal AIdent, const std::u16string& AJQ, const std::u16string& ATel,
                      const std::u16string& AErreur, const std::u16string& ATexte) {
    TBrutEnvoye b(631);
    b.C32(0, AIdent).U16(4, 15, AJQ).D(36, kDateEnvoi).O(44, 0).C32(45, 11).C32(49, 0);
    b.U16(53, 20, ATel).C32(95, 0).U16(99, 100, AErreur).D(301, 0).U16(309, 160, ATexte);
    return b;
  };
  const std::u16string texte(160, u'\u20AC');
  const String erreur = t.Lire(
      u"SMSENVOYE", {sms(1, u"JQ0123456789ABC", u"06112233445566778899", u"Num\u00E9ro inconnu", texte),
                     sms(2, u"J", u"06", u"", u"Bonjour")},
      false);
  EXPECT_EQ(erreur, u"");
  ASSERT_NE(t.SMS(1), nullptr);
  EXPECT_EQ(t.SMS(1)->JQSMID, u"JQ0123456789ABC");
  EXPECT_EQ(t.SMS(1)->TelDestinataire, u"06112233445566778899");
  EXPECT_EQ(t.SMS(1)->Erreur, u"Num\u00E9ro inconnu");
  EXPECT_EQ(t.SMS(1)->Texte, texte);
  ASSERT_NE(t.SMS(2), nullptr);
  EXPECT_EQ(t.SMS(2)->JQSMID, u"J");
  EXPECT_EQ(t.SMS(2)->TelDestinataire, u"06");
  EXPECT_EQ(t.SMS(2)->Erreur, u"");
  EXPECT_EQ(t.SMS(2)->Texte, u"Bonjour");
}

// One record of each raw letter layout the tests above do not read, each
// field at its offset, fillers 0xA5: a field read from elsewhere shows as a
// wrong value or an ident not found.
TEST(SentLetterOldLayouts, EachRawLayoutReadsEachFieldAtItsOffset) {
  struct TCas {
    const char* Nom;
    P Produit;
    TypeVersion Version;
    TBrutEnvoye Brut;
    GIM Destinataire;
    CM Categorie;
  };
  // Timetabling: Ident 0, GenreDestinataire 4, Categorie 5, then
  // IdentRessource, Date and IdentLettreType at their offsets.
  const auto zkt = [](size_t ATaille, size_t ARessource, size_t ADate, size_t ALettreType, uint8_t ACategorie) {
    TBrutEnvoye b(ATaille);
    b.C32(0, 1).O(4, 1).O(5, ACategorie).C32(ARessource, 12).D(ADate, kDateEnvoi).C32(ALettreType, 0);
    return b;
  };
  const std::vector<TCas> cas = {
      // Categories before 15.0: 1 is the council's.
      {"ZKT before 15.0.0", P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), zkt(336, 8, 16, 332, 1), GIM::GIM_Responsable,
       CM::CM_Conseil},
      {"ZKT before 16.0.0", P::Tzq_ZKT, TypeVersion(15, 0, 50, 0), zkt(636, 6, 10, 632, 5), GIM::GIM_Responsable,
       CM::CM_Rencontre},
      // Before 10.0.0 the category byte is a filler: a student's letter goes
      // to the guardians, of no category.
      {"VLQ before 10.0.0", P::Tzq_VELMARE, TypeVersion(9, 0, 0, 0), LettreVLQ11(1, 0, 13, "Mme Durand", 1),
       GIM::GIM_Responsable, CM::CM_Divers},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEnvoyesEssai t(c.Produit, c.Version);
    EXPECT_EQ(t.Lire(u"LETTREENVOYEE", {c.Brut}, false), u"");
    const ms::TypeLettreEnvoyee* l = t.Lettre(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->_GenreDestinataire, static_cast<Integer>(c.Destinataire));
    EXPECT_EQ(l->_Categorie, static_cast<Integer>(c.Categorie));
    EXPECT_EQ(l->DateEnvoi, kDateEnvoi);
    EXPECT_EQ(l->NumeroLettreType, 0u);
    if (c.Produit == P::Tzq_ZKT) {
      EXPECT_EQ(l->NumeroDestinataire, t.Responsable);
      EXPECT_EQ(l->NomDestinataire, u"Durand Anne");
      EXPECT_EQ(l->_GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
    } else {
      EXPECT_EQ(l->NumeroCible, t.Eleve);
      EXPECT_EQ(l->NomDestinataire, u"Mme Durand");
      EXPECT_EQ(l->NomClasseCible, u"3A");
    }
  }
}

// The same for the raw text-message layouts.
TEST(SentSMSOldLayouts, EachRawLayoutReadsEachFieldAtItsOffset) {
  // Timetabling before 15.0.0: JQSMID 4 (20), DateEnvoi 24, GenreDestinataire
  // 32, IdentDestinataire 36, IdentSMSType 40, Telephone 44 (24), CodeStatut
  // 68, Erreur 72 (104), Cout 176, Texte 184 (168).
  TBrutEnvoye zkt(352);
  zkt.C32(0, 1).A(4, 20, "JQ1").D(24, kDateEnvoi).O(32, 1).C32(36, 12).C32(40, 0).A(44, 24, "0611223344");
  zkt.C32(68, 3).A(72, 104, "Refus").D(176, 0.25).A(184, 168, "Bonjour");
  // This product's before 11.0.0: JQSMID 4 (20), DateEnvoi 24, GenreRessource
  // 32, IdentRessource 36, IdentSMSType 40, Texte 44 (161), Destinataire 205
  // (47), TelDestinataire 252 (24), CodeStatut 276, Erreur 280 (104), Cout 384.
  TBrutEnvoye vlq(392);
  vlq.C32(0, 1).A(4, 20, "JQ1").D(24, kDateEnvoi).O(32, 1).C32(36, 11).C32(40, 0).A(44, 161, "Bonjour");
  vlq.A(205, 47, "M. Martin").A(252, 24, "0611223344").C32(276, 3).A(280, 104, "Refus").D(384, 0.25);
  struct TCas {
    const char* Nom;
    P Produit;
    TypeVersion Version;
    const TBrutEnvoye& Brut;
    GIM Destinataire;
    const char16_t* NomDestinataire;
  };
  const TCas cas[] = {
      {"ZKT before 15.0.0", P::Tzq_ZKT, TypeVersion(14, 0, 50, 0), zkt, GIM::GIM_Responsable, u"Durand Anne"},
      {"VLQ before 11.0.0", P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), vlq, GIM::GIM_Professeur, u"M. Martin"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEnvoyesEssai t(c.Produit, c.Version);
    EXPECT_EQ(t.Lire(u"SMSENVOYE", {c.Brut}, false), u"");
    const ms::TypeSMSEnvoye* s = t.SMS(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->JQSMID, u"JQ1");
    EXPECT_EQ(s->DateEnvoi, kDateEnvoi);
    EXPECT_EQ(s->_GenreDestinataire, static_cast<Integer>(c.Destinataire));
    EXPECT_EQ(s->NumeroDestinataire, c.Destinataire == GIM::GIM_Professeur ? t.Professeur : t.Responsable);
    EXPECT_EQ(s->NomDestinataire, c.NomDestinataire);
    EXPECT_EQ(s->NumeroSMSType, 0u);
    EXPECT_EQ(s->TelDestinataire, u"0611223344");
    EXPECT_EQ(s->CodeStatut, 3);
    EXPECT_EQ(s->Erreur, u"Refus");
    EXPECT_EQ(s->Cout, 0.25);
    EXPECT_EQ(s->Texte, u"Bonjour");
  }
}

}  // namespace formats::product::messages_anciens_test
