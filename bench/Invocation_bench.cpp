// A remote CreerSurModele of a 200-byte record through the in-process
// loopback (both sides here), beside the same work by hand: the record
// written and read back with the binary formatter, then a direct virtual call.
#include <benchmark/benchmark.h>

#include "core/DescriptionTypesMacros.h"
#include "model/contracts/Contrats.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/SerialisateursArticles.h"

namespace {

using namespace serverlink;
using core::Cardinal;
using model::contracts::IServiceCivilite;
using model::contracts::TypeCivilite;
using objectdb::essai::TypeMatiere;

// A record of 200 declared bytes: an ident, a name and 48 numbers.
struct TypeCivilite200 {
  Cardinal Ident = 0;
  core::String Nom;
  core::Integer Valeurs[48] = {};
};
QUORVEL_DECRIRE_RECORD(TypeCivilite200, Ident, Nom, Valeurs)

class TXiCivilite200 : public objectdb::TXiClientServeur<TypeCivilite200> {};

class TCivilite : public core::TObjetInterfacable, public virtual IServiceCivilite {
 public:
  TCivilite() : core::TObjetInterfacable(true) {}
  TRef<core::IResultat> CreerSurModele(const TypeCivilite& a, Cardinal& n) override {
    n = static_cast<Cardinal>(reinterpret_cast<const TypeCivilite200&>(a).Valeurs[1]);
    return {};
  }
  TRef<core::IResultat> Creer(const core::String&, Cardinal&) override { return {}; }
  TRef<core::IResultat> ModifierNom(Cardinal, const core::String&) override { return {}; }
  TRef<core::IResultat> ModifierOrigineCreation(Cardinal, model::contracts::TypeOrigineCreationCivilite) override { return {}; }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceCivilite>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

struct TCote {
  objectdb::essai::TBaseEssai Base;
  objectdb::essai::TNetBaseEssai NetBase{Base};
  TXiCivilite200 Xi;
  std::unique_ptr<objectdb::TNetXiMonoFichierDirect<TypeCivilite200>, core::TLibereur> Net{
      core::Creer<objectdb::TNetXiMonoFichierDirect<TypeCivilite200>>(&NetBase, &Base, &Xi, u"Civilite").release()};
  TCote() { NetBase.AjouterDonnee(Net.get()); }
  TRef<core::IInterface> Contexte() {
    return TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(&NetBase));
  }
};

TypeCivilite200 Modele() {
  TypeCivilite200 m;
  m.Nom = u"Madame";
  for (int i = 0; i < 48; ++i) m.Valeurs[i] = i;
  return m;
}

void BM_CreerSurModeleDistant(benchmark::State& state) {
  DeclarerClassesProxies();
  TCote client, serveur;
  objectdb::TInterlocuteurLocal coteServeur;
  coteServeur.FContexteSerialisation = serveur.Contexte();
  auto lien = core::CreerRef<TLienBouclage>(&coteServeur, std::vector<core::TClasse>{TOrdreInvocationService::ClasseStatique()});
  objectdb::TInterlocuteurServeur interlocuteur(TRef<objectdb::ICommuniquantReseau>(lien), 1);
  interlocuteur.FContexteSerialisation = client.Contexte();
  lien->FGarderRequetes = false;
  objectdb::TListeProxiesServicesInvocables liste(false);
  auto servi = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerParametreArticle(*servi, u"CreerSurModele", u"ACivilite", serveur.Net.get());
  servi->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceCivilite*>(core::CreerRef<TCivilite>().Get())));
  liste.SetProxy(IServiceCivilite::IID, TRef<objectdb::IProxyServiceInvocable>(servi));
  auto proxy = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerParametreArticle(*proxy, u"CreerSurModele", u"ACivilite", client.Net.get());
  proxy->SetInvocateur(CreerInvocateurService(&interlocuteur, liste.GetIdentifiantReseau(), 8));
  auto civilite = core::Interroger<IServiceCivilite>(TRef<objectdb::IProxyServiceInvocable>(proxy));
  const TypeCivilite200 m = Modele();
  for (auto _ : state) {
    Cardinal n = 0;
    benchmark::DoNotOptimize(civilite->CreerSurModele(reinterpret_cast<const TypeCivilite&>(m), n));
    lien->FAutorisations.clear();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreerSurModeleDistant);

void BM_CreerSurModeleALaMain(benchmark::State& state) {
  TCote cote;
  auto impl = core::CreerRef<TCivilite>();
  IServiceCivilite* civilite = impl.Get();
  const TypeCivilite200 m = Modele();
  for (auto _ : state) {
    core::TMemoryStream flux;
    {
      std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
          core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false).release());
      cote.Net->EcrireArticleEx(&m, f.get());
    }
    flux.SetPosition(0);
    std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false).release());
    TypeCivilite200 lu;
    core::TConteneurParametre* image = cote.Net->CreerConteneurNetArticle();
    cote.Net->LireArticleEx(image, f.get(), &lu);
    cote.Net->DetruireConteneurNetArticle(image);
    Cardinal n = 0;
    benchmark::DoNotOptimize(civilite->CreerSurModele(reinterpret_cast<const TypeCivilite&>(lu), n));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreerSurModeleALaMain);

}  // namespace

BENCHMARK_MAIN();
