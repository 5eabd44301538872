#include "formats/shared/NetBaseQdr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "formats/shared/EssaiFormats_test.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Texte.h"

namespace formats::shared::net_base_qdr_test {
namespace {

using core::TypeVersion;
using essai::TNetDepartementEssai;
using essai::TXiDepartement;
using P = TypeProduitQuorvel;

// The real in-memory shared base: its five sets and 106 tables.
class TBaseXiRegistre : public model::queries::TBaseXiQdr {
 public:
  TBaseXiRegistre() : TBaseXiQdr(0) { Construire(); }
};

// The product base's part: "PARAMBASE" first; the positions counted, and
// registered through the test's instanciators where it gives some.
class TNetBaseRegistre : public TNetBaseQdr {
 public:
  using TInstanciateur = std::function<objectdb::TNetXi*(TNetBaseQdr&, const TPositionRegistreQdr&)>;
  explicit TNetBaseRegistre(objectdb::TBaseXi& ABaseXi, bool AAvecParametres = true)
      : TNetBaseQdr(+[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
                    core::CreerRef<essai::TListeFormatsEssai>()),
        FAvecParametres(AAvecParametres) {
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseRegistre() override { SetBaseXi(nullptr); }
  void Ouvrir(P AProduit, const TypeVersion& AVersion) {
    Appels.clear();
    DeclarerVersionLue(AProduit, AVersion);
  }
  std::vector<Integer> Appels;
  std::map<String, TInstanciateur> Instanciateurs;
  using TNetBaseQdr::FaireApresChargementBase;

 protected:
  void DeclarerNetDonneeParametresBase() override {
    if (FAvecParametres)
      AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
          core::Creer<TNetDonneeParametresBaseMarvix>(static_cast<objectdb::INetBaseDonnees*>(this)).release()));
  }
  objectdb::TNetXi* InstancierPosition(const TPositionRegistreQdr& APosition) override {
    Appels.push_back(APosition.Position);
    auto it = Instanciateurs.find(APosition.NomStocke);
    return it == Instanciateurs.end() ? TNetBaseQdr::InstancierPosition(APosition) : it->second(*this, APosition);
  }

 private:
  bool FAvecParametres;
};

// The old texts' table: only in this product's bases before 12.0.0.0.
bool SeulementDesBasesAnciennes(const char16_t* ANom) {
  return String(ANom) == u"TEXTE" || String(ANom) == u"ENUMERATION";
}

objectdb::TNetXi* DepartementsA(TNetBaseQdr& ABase, const TPositionRegistreQdr& APosition) {
  return ABase.AjouterNetXiDePosition(APosition, ClasseNetXi<TNetDepartementEssai>(), typeid(TXiDepartement));
}

TEST(SharedRegistry, HoldsTheHundredAndSixPositionsInOrder) {
  const auto& r = RegistreQdr();
  std::set<String> noms;
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].Position, static_cast<Integer>(i + 1));
    if (r[i].NomStocke) {
      EXPECT_TRUE(noms.insert(r[i].NomStocke).second) << i;
    }
  }
  EXPECT_EQ(noms.size(), 105u);
  EXPECT_EQ(r[kPositionStructureClassePrev - 1].NomStocke, nullptr);
  EXPECT_EQ(String(r[0].NomStocke), u"TEXTE");
  EXPECT_EQ(String(r[19].NomStocke), u"DEPARTEMENT");
  EXPECT_EQ(String(r[21].NomStocke), u"VILLE");
  EXPECT_EQ(String(r[105].NomStocke), u"MEF");
  // Creation versions by product.
  struct Cas {
    const char16_t* nom;
    P produit;
    std::optional<TypeVersion> attendue;
  };
  const Cas cas[] = {
      {u"FICHIEREXTERNE", P::Tzq_ZKT, TypeVersion(16)}, {u"FICHIEREXTERNE", P::Tzq_VELMARE, TypeVersion(11)},
      {u"FICHIEREXTERNE", P::Tzq_MARVIX, std::nullopt}, {u"CLASSEHISTORIQUE", P::Tzq_ZKT, TypeVersion(0)},
      {u"CLASSEHISTORIQUE", P::Tzq_VELMARE, TypeVersion(12)}, {u"SOUSITEM", P::Tzq_ZKT, TypeVersion(0)},
      {u"VILLE", P::Tzq_VELMARE, TypeVersion(12)}, {u"VILLE", P::Tzq_ZKT, TypeVersion(0)},
      {u"DISCIPLINE", P::Tzq_VELMARE, TypeVersion(9)}, {u"ACTEMEDICAL", P::Tzq_TEST, TypeVersion(10)},
      {u"PALIER", P::Tzq_ZKT, TypeVersion(12)},         {u"PERSONNEL", P::Tzq_Zq, std::nullopt},
  };
  for (const auto& c : cas) {
    const TPositionRegistreQdr* p = PositionRegistreQdr(c.nom);
    ASSERT_NE(p, nullptr);
    const auto v = p->VersionsCreation.Pour(c.produit);
    ASSERT_EQ(v.has_value(), c.attendue.has_value()) << platform::U8(c.nom);
    if (v) {
      EXPECT_TRUE(v->EgalA(*c.attendue, 4)) << platform::U8(c.nom);
    }
  }
  EXPECT_EQ(String(PositionRegistreQdr(u"DEPARTEMENT")->Suffixe), u".DEP");
  EXPECT_EQ(PositionRegistreQdr(u"AHE")->Suffixe, nullptr);
  EXPECT_EQ(PositionRegistreQdr(u"PLANNING"), nullptr);
}

TEST(SharedRegistry, PendingPositionsAreThoseWithoutInstanciator) {
  const auto attente = PositionsEnAttenteQdr();
  size_t sansInstanciateur = 0;
  for (const auto& p : RegistreQdr())
    if (p.NomStocke && !p.Instancier) ++sansInstanciateur;
  EXPECT_EQ(attente.size(), sansInstanciateur);
  for (const auto& n : attente) EXPECT_NE(PositionRegistreQdr(n), nullptr);
  // Printed for the record.
  String liste;
  for (const auto& n : attente) liste += n + u" ";
  std::printf("pending positions (%zu): %s\n", attente.size(), platform::U8(liste).c_str());
}

TEST(SharedRegistry, ThisProductCallsEveryPositionButTheStructureOfPlannedClasses) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  for (const TypeVersion& v : {TypeVersion(9), TypeVersion(11, 5), TypeVersion(12, 0, 0, 17)}) {
    net.Ouvrir(P::Tzq_VELMARE, v);
    ASSERT_EQ(net.Appels.size(), 105u);
    for (size_t i = 0; i + 1 < net.Appels.size(); ++i) EXPECT_LT(net.Appels[i], net.Appels[i + 1]);
    EXPECT_EQ(std::count(net.Appels.begin(), net.Appels.end(), kPositionStructureClassePrev), 0);
    EXPECT_EQ(net.NetXiDePosition(kPositionStructureClassePrev), nullptr);
  }
}

TEST(SharedRegistry, BlocksAreAddedToParambaseBoundToTheirSets) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  ASSERT_NE(net.NetDonneeParametresBaseQdr(), nullptr);
  const auto& blocs = net.NetDonneeParametresBaseQdr()->Companions();
  ASSERT_EQ(blocs.size(), 5u);
  EXPECT_EQ(net.NetDonneeParametresBaseQdr()->GetParametre(u"GRL"), net.NetParametresGrille());
  EXPECT_EQ(net.NetParametresGrille()->ParametresBase(), base.ParametresGrille());
  EXPECT_EQ(net.NetParametresAnnee()->ParametresBase(), base.ParametresAnnee());
  EXPECT_EQ(net.NetParametresPrevisionnel()->ParametresBase(), base.ParametresPrevisionnel());
  EXPECT_EQ(net.NetParametresContact()->ParametresBase(), base.ParametresContact());
  EXPECT_EQ(net.NetParametresRessources()->ParametresBase(), base.ParametresRessources());
  EXPECT_EQ(net.NetParametresRessources()->Nom(), u"RESS");
  EXPECT_EQ(base.ParametresAnnee()->Persistance(), net.NetParametresAnnee());
}

TEST(SharedRegistry, WithoutParambaseTheRegistrationCannotProceed) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base, false);
  EXPECT_THROW(net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12)), std::logic_error);
}

TEST(SharedRegistry, CreationVersionAndFileFollowTheProduct) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  for (const char16_t* nom : {u"FICHIEREXTERNE", u"CLASSEHISTORIQUE", u"SOUSITEM", u"DEPARTEMENT"})
    net.Instanciateurs[nom] = &DepartementsA;
  net.Ouvrir(P::Tzq_ZKT, TypeVersion(16, 2));
  const auto version = [&](const char16_t* nom) {
    return net.NetXiDePosition(PositionRegistreQdr(nom)->Position)->VersionCreation().VersChaine(4);
  };
  EXPECT_EQ(version(u"FICHIEREXTERNE"), u"16.0.0.0");
  EXPECT_EQ(version(u"CLASSEHISTORIQUE"), u"0.0.0.0");
  EXPECT_EQ(version(u"SOUSITEM"), u"0.0.0.0");
  // Registered with its own suffix, filed in the base file all the same.
  objectdb::TNetXi* departements = net.NetXiDePosition(20);
  ASSERT_NE(departements, nullptr);
  EXPECT_EQ(net.GetNetFichierDuSuffixe(u".DEP"), nullptr);
  EXPECT_EQ(net.GetNbNetFichiers(), 1);
  EXPECT_EQ(net.GetNetDonneeDuNom(u"DEPARTEMENT"), departements);
  // Another product has not the tables marked so.
  net.Ouvrir(P::Tzq_MARVIX, TypeVersion(3));
  EXPECT_EQ(net.NetXiDePosition(PositionRegistreQdr(u"FICHIEREXTERNE")->Position), nullptr);
  EXPECT_EQ(net.GetNetDonneeDuNom(u"FICHIEREXTERNE"), nullptr);
  EXPECT_EQ(net.NetXiDePosition(PositionRegistreQdr(u"SOUSITEM")->Position), nullptr);
  EXPECT_NE(net.GetNetDonneeDuNom(u"DEPARTEMENT"), nullptr);
}

TEST(SharedRegistry, AttachesOnlyTheSharedBase) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  EXPECT_EQ(net.BaseXiQdr(), &base);
  EXPECT_EQ(net.GetBaseXi(), &base);
  // Any other in-memory base is refused, and the shared base stays attached.
  essai::TBaseXiEssai autre;
  EXPECT_THROW(net.SetBaseXi(&autre), std::bad_cast);
  EXPECT_EQ(net.GetBaseXi(), &base);
  EXPECT_EQ(net.BaseXiQdr(), &base);
  net.SetBaseXi(nullptr);
  EXPECT_EQ(net.BaseXiQdr(), nullptr);
  // Without an in-memory base the blocks have no sets to bind to.
  EXPECT_THROW(net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12)), std::logic_error);
}

// The built layouts over the real shared base: every position whose layout
// has landed registers its table, bound to the base's own in-memory table;
// the pending ones and position 74 register nothing.
TEST(SharedRegistry, BuiltLayoutsRegisterOverTheSharedBase) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  ASSERT_EQ(net.Appels.size(), 105u);
  const auto attente = PositionsEnAttenteQdr();
  size_t enregistrees = 0;
  for (const auto& p : RegistreQdr()) {
    objectdb::TNetXi* netXi = net.NetXiDePosition(p.Position);
    const bool enAttente = !p.NomStocke || std::find(attente.begin(), attente.end(), p.NomStocke) != attente.end();
    if (enAttente || SeulementDesBasesAnciennes(p.NomStocke)) {
      EXPECT_EQ(netXi, nullptr) << p.Position;
      continue;
    }
    ASSERT_NE(netXi, nullptr) << platform::U8(p.NomStocke);
    EXPECT_EQ(net.GetNetDonneeDuNom(p.NomStocke), netXi);
    ++enregistrees;
  }
  EXPECT_EQ(enregistrees, 105u - attente.size() - 2u);  // TEXTE and ENUMERATION: old bases only
  // The teachers are bound to the base's teachers table, and kept their
  // own suffix out: the one base file holds them.
  auto* professeurs = dynamic_cast<TNetXiQdr*>(net.NetXiDePosition(104));
  ASSERT_NE(professeurs, nullptr);
  EXPECT_EQ(static_cast<const void*>(professeurs->Xi()), static_cast<const void*>(base.XiProfesseur()));
  EXPECT_EQ(net.GetNbNetFichiers(), 1);
  for (const char16_t* suffixe : {u".PRO", u".AUP"}) EXPECT_EQ(net.GetNetFichierDuSuffixe(suffixe), nullptr);
}

TEST(SharedRegistry, AnotherProductLeavesTheTablesItHasNotUnregistered) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  net.Ouvrir(P::Tzq_MARVIX, TypeVersion(12));
  for (const auto& p : RegistreQdr()) {
    if (!p.NomStocke || !p.Instancier) continue;
    const bool aLaTable = p.VersionsCreation.Pour(P::Tzq_MARVIX).has_value() && !SeulementDesBasesAnciennes(p.NomStocke);
    EXPECT_EQ(net.NetXiDePosition(p.Position) != nullptr, aLaTable) << platform::U8(p.NomStocke);
    EXPECT_EQ(net.GetNetDonneeDuNom(p.NomStocke) != nullptr, aLaTable) << platform::U8(p.NomStocke);
  }
  // The staff and the inspectors are among them, and stay empty in memory.
  EXPECT_EQ(net.GetNetDonneeDuNom(u"PERSONNEL"), nullptr);
  EXPECT_EQ(net.GetNetDonneeDuNom(u"INSPECTEURPEDAGOGIQUE"), nullptr);
  EXPECT_EQ(base.XiPersonnel()->NombreArticles(), 0u);
}

// The external files' folders follow the base's name once it is loaded.
class TConfigurationNommee : public model::shared::TConfigurationFichierExterne {
 public:
  explicit TConfigurationNommee(const String& ANomBase) : FNomBase(ANomBase) {}
  String GetRepertoireRacinePourGenre(Cardinal) const override { return FNomBase; }

 private:
  String FNomBase;
};

TEST(SharedRegistry, AfterLoadingTheExternalFilesAreConfiguredForTheBaseName) {
  TBaseXiRegistre base;
  TNetBaseRegistre net(base);
  net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  std::vector<String> faites;
  base.XiFichierExterne()->SetInstanciateurConfiguration([&](const String& ANomBase) {
    faites.push_back(ANomBase);
    return std::make_unique<TConfigurationNommee>(ANomBase);
  });
  EXPECT_EQ(base.XiFichierExterne()->GetRepertoireRacinePourGenre(2), u"");  // made before any load
  net.SetNomBase(u"/srv/bases/College.vlq", true);
  EXPECT_FALSE(net.FaireApresChargementBase());
  EXPECT_EQ(base.XiFichierExterne()->NomBaseConfiguration(), net.NomBase());
  EXPECT_EQ(base.XiFichierExterne()->GetRepertoireRacinePourGenre(2), net.NomBase());
  EXPECT_EQ(faites, (std::vector<String>{u"", net.NomBase()}));
}

}  // namespace
}  // namespace formats::shared::net_base_qdr_test
