#include "services/shared/DefinitionProxies.h"
#include "services/shared/DefinitionProxiesTables.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>

#include "model/contracts/DescripteursContrats.h"
#include "objectdb/BaseXi.h"
#include "objectdb/NetXi.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "serverlink/SerialisateursArticles.h"
#include "services/shared/ProxyServiceLocal.h"

namespace services::shared {

using model::contracts::DescripteurContrat;
using model::contracts::DescripteurOperation;
using model::contracts::DescripteurParametre;
using model::contracts::TypeSerialisateur;

const TDefinitionProxiesContrat* DefinitionProxiesDe(const TGUID& AContrat) {
  const auto d = DefinitionsProxiesGenerees();
  auto it = std::find_if(d.begin(), d.end(), [&](const auto& x) { return x.Contrat == AContrat; });
  return it == d.end() ? nullptr : &*it;
}

using TTablesParClasse = std::unordered_map<String, std::pair<Integer, objectdb::TXiClientServeur_*>>;

struct TTablesParClassePartagees::TEtat {
  objectdb::TBaseXi* Base;
  TTablesParClasse Tables;
  bool Faites = false;
  // The table found among Tables for a declared table name (its text in the
  // contracts' descriptions): the same for every contract of the scope.
  std::unordered_map<const char*, objectdb::TXiClientServeur_*> ParNom{};
};

namespace {

thread_local TTablesParClassePartagees* tTablesPartagees = nullptr;
thread_local TTablesParClassePartagees::TEtat* tEtatPartage = nullptr;

String U16(const char* ATexte) { return platform::Utf8VersUtf16(ATexte); }

// Each table of ABase under its class name, with its position: the first in the base's order wins.
void RemplirTablesParClasse(objectdb::TBaseXi& ABase, TTablesParClasse& ATables) {
  for (Integer i = 0; i < ABase.NombreTables(); ++i)
    if (objectdb::TXiClientServeur_* t = ABase.GetTableParIndice(i)) ATables.emplace(t->ClassName(), std::make_pair(i, t));
}

class TDeclarations {
 public:
  TDeclarations(const DescripteurContrat& AContrat, objectdb::INetBaseDonnees& ANetBase, objectdb::TBaseXi& ABaseXi)
      : FContrat(AContrat), FNetBase(ANetBase), FBaseXi(ABaseXi) {}

  void Appliquer(serverlink::TProxyGeneriqueServiceInvocable& AProxy) {
    for (const DescripteurOperation& op : FContrat.Slots())
      for (const DescripteurParametre& p : op.InfoParametres()) Declarer(AProxy, op, p);
  }

 private:
  void Declarer(serverlink::TProxyGeneriqueServiceInvocable& AProxy, const DescripteurOperation& AOp,
                const DescripteurParametre& AParametre) {
    switch (AParametre.Serialisateur) {
      case TypeSerialisateur::NumeroArticle:
      case TypeSerialisateur::Article:
      case TypeSerialisateur::NumeroEtGenreArticle:
        break;
      default:
        return;  // most parameters travel as they are: nothing to name
    }
    const String methode = U16(AOp.Nom);
    const String chemin = U16(AParametre.Nom) + (AParametre.Elements ? u".Elements" : u"");
    switch (AParametre.Serialisateur) {
      case TypeSerialisateur::NumeroArticle: {
        objectdb::TXiClientServeur_* table = TableEnMemoire(AOp, AParametre.Table);
        // A table not stored yet cannot be named to a peer: the number travels as a value.
        if (!objectdb::NomPersistantDeTable(table).empty())
          serverlink::DeclarerParametreNumeroArticle(AProxy, methode, chemin, table);
        break;
      }
      case TypeSerialisateur::Article:
        // An array of rows whose element this program cannot hold yet has no
        // elements to declare: the call stays local (the peer's proxy for
        // it is refused on loading, as before).
        if (AParametre.Elements && SansSerialisateur(AProxy, methode, AParametre)) break;
        // Nor has a row of a table held but not stored yet (as for a number).
        if (!ChercherStockee(AParametre.Table) &&
            objectdb::NomPersistantDeTable(TableEnMemoire(AOp, AParametre.Table)).empty())
          break;
        serverlink::DeclarerParametreArticle(AProxy, methode, chemin, Table(AOp, AParametre.Table));
        break;
      case TypeSerialisateur::NumeroEtGenreArticle:
        serverlink::DeclarerParametreNumeroEtGenreArticle(AProxy, methode, chemin, TablesDuGenre(AOp, AParametre.Table),
                                                          U16(AParametre.ParametreGenre));
        break;
      default:
        break;
    }
  }
  static bool SansSerialisateur(serverlink::TProxyGeneriqueServiceInvocable& AProxy, const String& AMethode,
                                const DescripteurParametre& AParametre) {
    bool sans = false;
    AProxy.ConsulterMethode(AMethode, [&](const serverlink::TInfoMethodeServiceInvocable& m) {
      const auto* p = m.GetInfoParametreDeNom(U16(AParametre.Nom));
      sans = p && !p->FSerialisateur;
    });
    return sans;
  }
  objectdb::TNetXi* Table(const DescripteurOperation& AOp, const char* ANom) {
    objectdb::TCustomNetDonnee* d = ChercherStockee(ANom);
    objectdb::TNetXi* t = d ? d->CommeNetXi() : nullptr;
    if (!t || !t->Xi()) Refuser(AOp, u"la table " + U16(ANom) + u" est absente de la base");
    return t;
  }
  // A number needs only the in-memory table: a table whose stored layouts
  // are not registered yet is found by its class ("TXi" and the name, or
  // with the shared base's "QDR").
  objectdb::TXiClientServeur_* TableEnMemoire(const DescripteurOperation& AOp, const char* ANom) {
    if (objectdb::TCustomNetDonnee* d = ChercherStockee(ANom))
      if (objectdb::TNetXi* t = d->CommeNetXi(); t && t->Xi()) return t->Xi();
    TTablesParClassePartagees::TEtat* partage = tEtatPartage && tEtatPartage->Base == &FBaseXi ? tEtatPartage : nullptr;
    if (partage)
      if (const auto it = partage->ParNom.find(ANom); it != partage->ParNom.end()) return it->second;
    if (objectdb::TXiClientServeur_* t = TableParClasse(ANom)) {
      if (partage) partage->ParNom.emplace(ANom, t);
      return t;
    }
    return Table(AOp, ANom)->Xi();  // its refusal
  }
  // The first table in the base's order whose class is either name; null when none.
  objectdb::TXiClientServeur_* TableParClasse(const char* ANom) {
    const String classe = u"TXi" + U16(ANom);
    const auto a = TablesParClasse().find(classe), b = TablesParClasse().find(classe + u"QDR");
    const auto fin = TablesParClasse().end();
    if (a == fin && b == fin) return nullptr;
    return (b == fin || (a != fin && a->second.first < b->second.first) ? a : b)->second.second;
  }
  // The tables by class name, made once per contract, or once for all the
  // contracts of a shared scope over this base: a base not read yet stores
  // no table, and naming each table for each parameter is dear.
  const TTablesParClasse& TablesParClasse() {
    if (TTablesParClassePartagees::TEtat* partage = tEtatPartage; partage && partage->Base == &FBaseXi) {
      if (!partage->Faites) {
        partage->Faites = true;
        RemplirTablesParClasse(FBaseXi, partage->Tables);
      }
      return partage->Tables;
    }
    if (!FTablesParClasseFaites) {
      FTablesParClasseFaites = true;
      RemplirTablesParClasse(FBaseXi, FTablesParClasse);
    }
    return FTablesParClasse;
  }
  objectdb::TCustomNetDonnee* ChercherStockee(const char* ANom) {
    objectdb::TCustomNetDonnee* d = FNetBase.ChercherNetDonnee(U16(ANom));
    if (d) return d;
    // The product base stores its tables under their names in capitals.
    std::string majuscules(ANom);
    for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return FNetBase.ChercherNetDonnee(U16(majuscules.c_str()));
  }
  std::vector<objectdb::TXiClientServeur_*> TablesDuGenre(const DescripteurOperation& AOp, const char* AGenre) {
    const auto* tables = FBaseXi.InfoParGenre().TablesDeGenreNomme(U16(AGenre));
    if (!tables) Refuser(AOp, u"le genre " + U16(AGenre) + u" n'a pas de tables dans la base");
    // A kind whose table is not stored yet has no table to name to a peer.
    std::vector<objectdb::TXiClientServeur_*> r = *tables;
    for (auto& t : r)
      if (t && objectdb::NomPersistantDeTable(t).empty()) t = nullptr;
    return r;
  }
  [[noreturn]] void Refuser(const DescripteurOperation& AOp, const String& ACause) {
    throw core::EResultat(u"Proxy de " + U16(FContrat.Nom) + u"." + U16(AOp.Nom) + u" : " + ACause);
  }

  const DescripteurContrat& FContrat;
  objectdb::INetBaseDonnees& FNetBase;
  objectdb::TBaseXi& FBaseXi;
  TTablesParClasse FTablesParClasse;
  bool FTablesParClasseFaites = false;
};

}  // namespace

TTablesParClassePartagees::TTablesParClassePartagees(objectdb::TBaseXi* ABaseXi)
    : FEtat(std::make_unique<TEtat>(TEtat{ABaseXi, {}})), FPrecedente(tTablesPartagees) {
  tTablesPartagees = this;
  tEtatPartage = FEtat.get();
}

TTablesParClassePartagees::~TTablesParClassePartagees() {
  tTablesPartagees = FPrecedente;
  tEtatPartage = FPrecedente ? FPrecedente->FEtat.get() : nullptr;
}

void DefinirProxiesDuContrat(TServiceInvocable& AService, const TGUID& AContrat, Cardinal AVisibilite,
                             objectdb::INetBaseDonnees& ANetBase, objectdb::TBaseXi& ABaseXi) {
  const TDefinitionProxiesContrat* definition = DefinitionProxiesDe(AContrat);
  const bool garder = definition && definition->ProxyRecense && AService.ListeProxies()->ProxyRecense(AContrat);
  if (!garder) {
    const DescripteurContrat* descripteur = model::contracts::DescripteurDe(AContrat);
    if (!descripteur) throw objectdb::EServiceNonRecense(AContrat);
    // A local caller gets the implementation itself: most of these proxies
    // are never called, their descriptions wait for a peer's first call.
    auto proxy = serverlink::CreerProxyAutoEnAttente(AContrat);
    TDeclarations(*descripteur, ANetBase, ABaseXi).Appliquer(*proxy);
    proxy->DifererDescription();  // frees what the declarations were checked on
    AService.EnregistrerProxy(AContrat, TRef<objectdb::IProxyServiceInvocable>(proxy), AVisibilite);
  }
  if (!definition) return;
  for (const TGUID& locale : definition->Locales)
    AService.EnregistrerProxy(locale, core::CreerRef<TProxyServiceLocal>(), kVisibiliteLocale);
}

void AutoriserOperations(objectdb::TListeProxiesServicesInvocables& AListe, const TGUID& AContrat,
                         std::initializer_list<const char16_t*> AOperations, core::Integer AAutorisations) {
  auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(AListe.GetProxy(AContrat).Get());
  if (!proxy) return;  // a proxy kept from a peer carries the peer's own
  for (const char16_t* nom : AOperations)
    proxy->ModifierMethode(nom, [AAutorisations](serverlink::TInfoMethodeServiceInvocable& m) {
      m.FAutorisationsSpeciales = AAutorisations;
    });
  if (!proxy->DescriptionEtablie()) proxy->DifererDescription();  // frees what the change was checked on
}

}  // namespace services::shared
