#include "formats/product/NetBaseVlq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>

#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "core/InterfacesApplication.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Famille.h"
#include "platform/Texte.h"

namespace formats::product::net_base_vlq_test {
namespace {

using core::TypeVersion;
using essai::P;
using essai::TBaseVlqEssai;

TEST(ProductRegistry, HoldsTheHundredAndThirtyTablesInTheInMemoryBasesOrder) {
  const auto& r = RegistreTablesVlq();
  ASSERT_EQ(r.size(), static_cast<size_t>(kNombreTablesVlq));
  TBaseVlqEssai e;
  std::set<String> noms;
  Integer precedent = -1;
  for (const TTableRegistreVlq& t : r) {
    EXPECT_EQ(t.Position, static_cast<Integer>(&t - r.data()) + 1);
    EXPECT_TRUE(noms.insert(NomStockeVlq(t)).second) << platform::U8(NomStockeVlq(t));
    // Each table after those it refers to: the in-memory base's order.
    Integer indice = -1;
    for (Integer i = 0; i < e.Xi->NombreTables(); ++i)
      if (e.Xi->GetTableParIndice(i) == e.Table(t)) indice = i;
    EXPECT_GT(indice, precedent) << platform::U8(t.Nom);
    precedent = indice;
  }
  EXPECT_EQ(NomStockeVlq(r[0]), u"FAMILLE");
  EXPECT_EQ(NomStockeVlq(r[55]), u"NATURE");
  EXPECT_EQ(NomStockeVlq(r[129]), u"RELATIONELEVESOUSITEM");
}

TEST(ProductBase, DeclaresItsParametersTheSharedItemsThenEveryProductTableInTheBaseFile) {
  TBaseVlqEssai e;
  e.Ouvrir(P::Tzq_VELMARE, VersionBaseVlq());
  auto* parametres = dynamic_cast<TNetDonneeParametresBaseVLQ*>(e.Net->GetNetDonnee(0));
  ASSERT_NE(parametres, nullptr);
  EXPECT_EQ(parametres->NomDonnee(), u"PARAMBASE");
  EXPECT_EQ(parametres, e.Net->NetDonneeParametresBaseVLQ());
  EXPECT_TRUE(parametres->VersionCreation().EgalA(TypeVersion(11)));
  EXPECT_EQ(e.Net->GetNetDonnee(1)->NomDonnee(), kNomDonneeDispositionVlq);
  EXPECT_EQ(e.Net->GetNbNetFichiers(), 1);

  // The shared tables first, then the product's in their order, nothing after.
  const Integer premiere = e.Net->GetNbNetDonnees() - kNombreTablesVlq;
  for (Integer i = 2; i < premiere; ++i) EXPECT_EQ(dynamic_cast<TNetTableVlqBase*>(e.Net->GetNetDonnee(i)), nullptr);
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    objectdb::TNetXi* n = e.Net->NetXiVlq(t.Position);
    ASSERT_NE(n, nullptr) << platform::U8(t.Nom);
    EXPECT_EQ(e.Net->GetNetDonnee(premiere + t.Position - 1), n);
    EXPECT_EQ(n->NomDonnee(), NomStockeVlq(t));
    EXPECT_EQ(n->ClassName(), u"TNet" + String(t.Nom));
    EXPECT_TRUE(n->VersionCreation().EgalA(TypeVersion(12))) << platform::U8(t.Nom);
    EXPECT_EQ(n->Xi(), e.Table(t));
  }
  EXPECT_EQ(e.Net->NetXiVlq(0), nullptr);
  EXPECT_EQ(e.Net->NetXiVlq(kNombreTablesVlq + 1), nullptr);
  // The sent SMS, then the sent letters, right after the shared tables.
  objectdb::TCustomNetDonnee* sms = e.Net->GetNetDonneeDuNom(u"SMSENVOYE");
  objectdb::TCustomNetDonnee* lettres = e.Net->GetNetDonneeDuNom(u"LETTREENVOYEE");
  ASSERT_NE(sms, nullptr);
  ASSERT_NE(lettres, nullptr);
  EXPECT_EQ(sms->ClassName(), u"TNetSMSEnvoyeQDR");
  EXPECT_EQ(lettres->ClassName(), u"TNetLettreEnvoyeeQdr");
  EXPECT_EQ(e.Net->GetNetDonnee(premiere - 2), sms);
  EXPECT_EQ(e.Net->GetNetDonnee(premiere - 1), lettres);
  EXPECT_TRUE(PositionsEnAttenteVlq().empty());
}

TEST(ProductBase, KeepsATablesOwnSuffixOnlyInOldMultiFileBasesOfThisProduct) {
  struct Cas {
    P produit;
    TypeVersion version;
    bool brisquet;
    bool suffixePropre;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 2, 0, 5), false, true},
      {P::Tzq_VELMARE, TypeVersion(10, 9, 99, 0), false, true},
      {P::Tzq_VELMARE, TypeVersion(10, 2, 0, 5), true, false},
      {P::Tzq_VELMARE, TypeVersion(11), false, false},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), false, false},
      {P::Tzq_ZKT, TypeVersion(10), false, false},
  };
  for (const Cas& c : cas) {
    TBaseVlqEssai e(c.brisquet);
    e.Ouvrir(c.produit, c.version);
    EXPECT_EQ(e.Net->GetSuffixeNetXi(u".ELV"), c.suffixePropre ? String(u".ELV") : e.Net->GetSuffixe())
        << platform::U8(c.version.VersChaine(4)) << " " << c.brisquet;
  }
}

TEST(ProductBase, OffersTheTeacherEditionInterfaceOnlyForATeacherEditionBase) {
  TBaseVlqEssai ecole(false), brisquet(true);
  core::IInterface* i = static_cast<objectdb::INetBaseDonnees*>(ecole.Net.get());
  EXPECT_FALSE(core::Supporte<INetBaseBrisquet>(i));
  EXPECT_FALSE(ecole.Net->EstBaseBrisquet());
  i = static_cast<objectdb::INetBaseDonnees*>(brisquet.Net.get());
  EXPECT_TRUE(core::Supporte<INetBaseBrisquet>(i));
  EXPECT_TRUE(brisquet.Net->EstBaseBrisquet());
}

// The shared base alone is not a product base.
class TAutreBaseXi : public model::queries::TBaseXiQdr {
 public:
  TAutreBaseXi() : TBaseXiQdr(0) { Construire(); }
};

TEST(ProductBase, RefusesAnInMemoryBaseOfAnotherClassAndKeepsItsOwn) {
  TBaseVlqEssai e;
  TAutreBaseXi autre;
  EXPECT_THROW(e.Net->SetBaseXi(&autre), std::bad_cast);
  EXPECT_EQ(e.Net->BaseXiVlq(), e.Xi.get());
  EXPECT_EQ(e.Net->GetBaseXi(), e.Xi.get());
  e.Net->AttacherBaseXi(nullptr);
  EXPECT_EQ(e.Net->BaseXiVlq(), nullptr);
}

}  // namespace
}  // namespace formats::product::net_base_vlq_test

namespace formats::product::net_base_vlq_test {
namespace {

// The stream a server sends: the base's name, then ASource's base.
std::vector<uint8_t> FluxDe(TBaseVlqEssai& ASource, const String& ANom) {
  EXPECT_TRUE(core::essai::SansErreur(ASource.Net->CreerBaseMemoire(true)));
  essai::RemplirEcole(*ASource.Xi);
  auto f = essai::Formateur();
  f->WriteString(ANom);
  EXPECT_FALSE(ASource.Net->EcrireBase(f.get()));
  return essai::Octets(*f);
}

// The same, the base written at AVersion.
std::vector<uint8_t> FluxBase(const String& ANom, const TypeVersion& AVersion) {
  TBaseVlqEssai source;
  source.Net->SetVersionEcriture(AVersion);
  return FluxDe(source, ANom);
}

// An item the sending base has and the receiving one no longer knows.
class TNetDonneeDisparue : public objectdb::TCustomNetDonnee {
  QUORVEL_CLASSE(TNetDonneeDisparue, objectdb::TCustomNetDonnee)

 public:
  explicit TNetDonneeDisparue(core::IInterface* ANetBase) : objectdb::TCustomNetDonnee(ANetBase, u"DISPARUE") {}
  void LireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void LireContenu(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireEntete(core::IFormatter*, TRef<core::IErreur>&) override {}
  void EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>&) override {
    AFormatter->WriteString(u"contenu");
  }
};

class TNetBaseVlqAvecDisparue : public TNetBaseVlq {
 public:
  using TNetBaseVlq::TNetBaseVlq;

 protected:
  void DeclarerNetDonnees() override {
    TNetBaseVlq::DeclarerNetDonnees();
    auto d = core::Creer<TNetDonneeDisparue>(static_cast<objectdb::INetBaseDonnees*>(this));
    AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(d.release()));
  }
};

// Gathers the events journal's details while it lives.
class TJournalEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssai() : core::TObjetInterfacable(false) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(this));
  }
  ~TJournalEssai() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID); }
  void AjouterEvenement(core::StringView, core::StringView APriorite, Integer, core::StringView ADetail,
                        core::StringView) override {
    Lignes.push_back(String(APriorite) + u" : " + String(ADetail));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TResultatBaseRecue Recevoir(TBaseVlqEssai& ABase, const std::vector<uint8_t>& AOctets) {
  auto f = essai::Formateur();
  auto* m = static_cast<core::TMemoryStream*>(f->Stream());
  m->Write(AOctets.data(), static_cast<Integer>(AOctets.size()));
  m->SetPosition(0);
  return LireBaseRecue(*ABase.Net, *f);
}

TEST(ReceivedBase, IsReadOnlyWithANameAndTheProgramsVersionOnThreeNumbersAndLeavesNothingWhenRefused) {
  struct Cas {
    const char16_t* nom;
    TypeVersion version;
    TypeResultatBaseRecue attendu;
  };
  const Cas cas[] = {
      {u"Collège Jean Moulin", TypeVersion(12, 0, 0, 17), TypeResultatBaseRecue::brReussie},
      {u"ECOLE", TypeVersion(12, 0, 0, 3), TypeResultatBaseRecue::brReussie},
      {u"ECOLE", TypeVersion(12, 0, 1, 0), TypeResultatBaseRecue::brVersionsIncompatibles},
      {u"ECOLE", TypeVersion(12, 1, 0, 0), TypeResultatBaseRecue::brVersionsIncompatibles},
      {u"", TypeVersion(12, 0, 0, 17), TypeResultatBaseRecue::brEchec},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)) + " " + platform::U8(c.nom));
    TBaseVlqEssai r;
    const TResultatBaseRecue lu = Recevoir(r, FluxBase(c.nom, c.version));
    EXPECT_EQ(lu.Resultat, c.attendu) << platform::U8(lu.Message);
    EXPECT_EQ(r.Net->GetEstChargee(), lu.Reussie());
    EXPECT_EQ(r.Xi->XiEleve()->NombreArticles(), lu.Reussie() ? essai::kRangees : 0u);
    if (lu.Reussie()) {
      EXPECT_TRUE(r.Net->NomBase().ends_with(String(c.nom) + u".vlq")) << platform::U8(r.Net->NomBase());
      EXPECT_TRUE(r.Net->GetVersion().EgalA(c.version));
    }
    if (c.attendu == TypeResultatBaseRecue::brVersionsIncompatibles) {
      EXPECT_EQ(lu.Message, MessageVersionsIncompatibles(c.version));
    }
  }
}

TEST(ReceivedBase, ATableTheBaseNoLongerKnowsIsAWarningOfTheResultAndOfTheEventsJournal) {
  TBaseVlqEssai avecDisparue;
  avecDisparue.Net = std::make_unique<TNetBaseVlqAvecDisparue>(
      +[](objectdb::TNetBase* B) -> std::unique_ptr<objectdb::TNetControleBase> {
        return std::make_unique<essai::TControleVlqEssai>(B);
      },
      essai::ListeFormatsVlq(false));
  avecDisparue.Net->AttacherBaseXi(avecDisparue.Xi.get());
  const String avertissement =
      u"La netdonnee DISPARUE est écrite dans le fichier mais n'est plus connue (peut-être normal)";
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    std::vector<String> journal;
  };
  const Cas cas[] = {
      {"a table the base no longer knows", FluxDe(avecDisparue, u"ECOLE"),
       {String(core::kPrioriteAvertissement) + u" : " + avertissement}},
      {"the same base without it", FluxBase(u"ECOLE", VersionBaseVlq()), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TJournalEssai journal;
    TBaseVlqEssai r;
    const TResultatBaseRecue lu = Recevoir(r, c.octets);
    ASSERT_TRUE(lu.Reussie()) << platform::U8(lu.Message);
    EXPECT_EQ(r.Xi->XiEleve()->NombreArticles(), essai::kRangees);
    EXPECT_EQ(journal.Lignes, c.journal);
    std::vector<String> resultat;
    if (lu.Avertissements)
      for (const auto& d : lu.Avertissements->Descendants())
        if (d->NombreFils() == 0) resultat.push_back(d->GetMessage());
    EXPECT_EQ(resultat, c.journal.empty() ? std::vector<String>{} : std::vector<String>{avertissement});
  }
}

TEST(ReceivedBase, OfAnotherLayoutDigestOrCutShortFailsAndLeavesNothing) {
  const std::vector<uint8_t> bon = FluxBase(u"ECOLE", VersionBaseVlq());
  const std::string empreinte = platform::U8(EmpreinteDispositionVlq());
  const auto it = std::search(bon.begin(), bon.end(), empreinte.begin(), empreinte.end());
  ASSERT_NE(it, bon.end());
  std::vector<uint8_t> autre = bon;
  autre[static_cast<size_t>(it - bon.begin())] ^= 1;
  std::vector<uint8_t> coupe(bon.begin(), bon.begin() + static_cast<std::ptrdiff_t>(bon.size() / 2));
  for (const std::vector<uint8_t>* octets : {&autre, &coupe}) {
    TBaseVlqEssai r;
    const TResultatBaseRecue lu = Recevoir(r, *octets);
    EXPECT_EQ(lu.Resultat, TypeResultatBaseRecue::brEchec);
    EXPECT_FALSE(lu.Message.empty());
    EXPECT_FALSE(r.Net->GetEstChargee());
    EXPECT_EQ(r.Xi->XiEleve()->NombreArticles(), 0u);
    EXPECT_EQ(r.Xi->XiFamille()->NombreArticles(), 0u);
  }
}

// Where the item ANom lies in a written base: from its tag to the next one's.
std::pair<size_t, size_t> PlaceElement(const std::vector<uint8_t>& AOctets, const String& ANom) {
  const std::vector<uint8_t> tag = essai::ChaineStockee("DATA");
  std::vector<uint8_t> debut = tag;
  const std::vector<uint8_t> nom = essai::ChaineStockee(platform::U8(ANom));
  debut.insert(debut.end(), nom.begin(), nom.end());
  const auto d = std::search(AOctets.begin(), AOctets.end(), debut.begin(), debut.end());
  if (d == AOctets.end()) return {0, 0};
  const auto f = std::search(d + static_cast<std::ptrdiff_t>(debut.size()), AOctets.end(), tag.begin(), tag.end());
  return {static_cast<size_t>(d - AOctets.begin()), static_cast<size_t>(f - AOctets.begin())};
}

// A base whose first product table comes before the layout digest would have
// its rows read as current records, whatever revision it says after: it is
// refused with the table named, and leaves nothing.
TEST(ReceivedBase, AProductTableBeforeTheLayoutDigestIsRefused) {
  const std::vector<uint8_t> bon = FluxBase(u"ECOLE", VersionBaseVlq());
  const String table = NomStockeVlq(RegistreTablesVlq().front());
  const auto [d0, d1] = PlaceElement(bon, kNomDonneeDispositionVlq);
  const auto [t0, t1] = PlaceElement(bon, table);
  ASSERT_LT(d0, d1);
  ASSERT_LE(d1, t0);
  ASSERT_LT(t0, t1);
  std::vector<uint8_t> deplace(bon.begin(), bon.begin() + static_cast<std::ptrdiff_t>(d0));
  deplace.insert(deplace.end(), bon.begin() + static_cast<std::ptrdiff_t>(d1),
                 bon.begin() + static_cast<std::ptrdiff_t>(t1));
  deplace.insert(deplace.end(), bon.begin() + static_cast<std::ptrdiff_t>(d0),
                 bon.begin() + static_cast<std::ptrdiff_t>(d1));
  deplace.insert(deplace.end(), bon.begin() + static_cast<std::ptrdiff_t>(t1), bon.end());
  ASSERT_EQ(deplace.size(), bon.size());
  TBaseVlqEssai r;
  const TResultatBaseRecue lu = Recevoir(r, deplace);
  EXPECT_EQ(lu.Resultat, TypeResultatBaseRecue::brEchec);
  EXPECT_NE(lu.Message.find(u"la table du produit " + table + u" précède la disposition des tables du produit"),
            String::npos)
      << platform::U8(lu.Message);
  EXPECT_FALSE(r.Net->GetEstChargee());
  EXPECT_EQ(r.Xi->XiEleve()->NombreArticles(), 0u);
  EXPECT_EQ(r.Xi->XiFamille()->NombreArticles(), 0u);
  // The same base in its order still reads, in the same base object.
  const TResultatBaseRecue relu = Recevoir(r, bon);
  EXPECT_TRUE(relu.Reussie()) << platform::U8(relu.Message);
}

TEST(ProductBase, RefusesABaseFileOfAnotherVersionOnThreeNumbersWithTheIncompatibleVersionsError) {
  struct Cas {
    TypeVersion version;
    bool refusee;
  };
  const Cas cas[] = {{TypeVersion(12, 0, 0, 17), false}, {TypeVersion(12, 0, 0, 3), false},
                     {TypeVersion(12, 0, 1, 0), true},   {TypeVersion(11, 0, 0, 0), true},
                     {TypeVersion(13), true}};
  for (const Cas& c : cas) {
    TBaseVlqEssai e;
    TRef<core::IErreur> erreur;
    EXPECT_EQ(e.Net->VerifierVersionLisible(objectdb::TypeInfosVersionFichier::ivLues, c.version, erreur), c.refusee)
        << platform::U8(c.version.VersChaine(4));
    EXPECT_EQ(static_cast<bool>(erreur), c.refusee);
    if (erreur) {
      EXPECT_EQ(erreur->GetMessage(), MessageVersionsIncompatibles(c.version));
    }
  }
}

}  // namespace
}  // namespace formats::product::net_base_vlq_test
