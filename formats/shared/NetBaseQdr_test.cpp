#include "formats/shared/NetBaseQdr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "formats/shared/EssaiFormats_test.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "platform/Texte.h"

namespace formats::shared {
namespace {

namespace mp = model::params;
using core::TypeVersion;
using essai::TNetDepartementEssai;
using essai::TXiDepartement;
using P = TypeProduitQuorvel;

// An in-memory base with the five sets and two tables.
class TBaseXiRegistre : public objectdb::TBaseXi {
 public:
  TBaseXiRegistre() : TBaseXi(0) { Construire(); }
  void InstancierParametresBase() override {
    Grille = Ajouter(core::Creer<mp::TParametresGrille>());
    Annee = Ajouter(core::Creer<mp::TParametresAnnee>(Grille));
    Previsionnel = Ajouter(core::Creer<mp::TParametresPrevisionnel>());
    Contact = Ajouter(core::Creer<mp::TParametresContact>());
    Ressources = Ajouter(core::Creer<mp::TParametresRessources>());
  }
  void InstancierTables() override {
    Departements = TBaseXi::Ajouter(std::make_unique<TXiDepartement>());
    Villes = TBaseXi::Ajouter(std::make_unique<essai::TXiVille>(Departements));
  }
  template <class S>
  S* Ajouter(std::unique_ptr<S> ASet) {
    S* s = ASet.get();
    AjouterParametresBase(std::unique_ptr<objectdb::TParametresBase, core::TLibereur>(ASet.release()));
    return s;
  }
  mp::TParametresGrille* Grille = nullptr;
  mp::TParametresAnnee* Annee = nullptr;
  mp::TParametresPrevisionnel* Previsionnel = nullptr;
  mp::TParametresContact* Contact = nullptr;
  mp::TParametresRessources* Ressources = nullptr;
  TXiDepartement* Departements = nullptr;
  essai::TXiVille* Villes = nullptr;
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
    SetProduitLu(AProduit);
    SetVersion(AVersion, true);
  }
  std::vector<Integer> Appels;
  std::map<String, TInstanciateur> Instanciateurs;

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
  EXPECT_EQ(net.NetParametresGrille()->ParametresBase(), base.Grille);
  EXPECT_EQ(net.NetParametresAnnee()->ParametresBase(), base.Annee);
  EXPECT_EQ(net.NetParametresPrevisionnel()->ParametresBase(), base.Previsionnel);
  EXPECT_EQ(net.NetParametresContact()->ParametresBase(), base.Contact);
  EXPECT_EQ(net.NetParametresRessources()->ParametresBase(), base.Ressources);
  EXPECT_EQ(net.NetParametresRessources()->Nom(), u"RESS");
  EXPECT_EQ(base.Annee->Persistance(), net.NetParametresAnnee());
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

}  // namespace
}  // namespace formats::shared
