#include "services/shared/DefinitionProxies.h"

#include <algorithm>
#include <cctype>
#include <string>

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

namespace {

String U16(const char* ATexte) { return platform::Utf8VersUtf16(ATexte); }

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
    const String methode = U16(AOp.Nom);
    const String chemin = U16(AParametre.Nom) + (AParametre.Elements ? u".Elements" : u"");
    switch (AParametre.Serialisateur) {
      case TypeSerialisateur::NumeroArticle:
        serverlink::DeclarerParametreNumeroArticle(AProxy, methode, chemin, Table(AOp, AParametre.Table)->Xi());
        break;
      case TypeSerialisateur::Article:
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
  objectdb::TNetXi* Table(const DescripteurOperation& AOp, const char* ANom) {
    objectdb::TCustomNetDonnee* d = FNetBase.ChercherNetDonnee(U16(ANom));
    if (!d) {
      // The product base stores its tables under their names in capitals.
      std::string majuscules(ANom);
      for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      d = FNetBase.ChercherNetDonnee(U16(majuscules.c_str()));
    }
    objectdb::TNetXi* t = d ? d->CommeNetXi() : nullptr;
    if (!t || !t->Xi()) Refuser(AOp, u"la table " + U16(ANom) + u" est absente de la base");
    return t;
  }
  std::vector<objectdb::TXiClientServeur_*> TablesDuGenre(const DescripteurOperation& AOp, const char* AGenre) {
    const auto* tables = FBaseXi.InfoParGenre().TablesDeGenreNomme(U16(AGenre));
    if (!tables) Refuser(AOp, u"le genre " + U16(AGenre) + u" n'a pas de tables dans la base");
    return *tables;
  }
  [[noreturn]] void Refuser(const DescripteurOperation& AOp, const String& ACause) {
    throw core::EResultat(u"Proxy de " + U16(FContrat.Nom) + u"." + U16(AOp.Nom) + u" : " + ACause);
  }

  const DescripteurContrat& FContrat;
  objectdb::INetBaseDonnees& FNetBase;
  objectdb::TBaseXi& FBaseXi;
};

}  // namespace

void DefinirProxiesDuContrat(TServiceInvocable& AService, const TGUID& AContrat, Cardinal AVisibilite,
                             objectdb::INetBaseDonnees& ANetBase, objectdb::TBaseXi& ABaseXi) {
  const TDefinitionProxiesContrat* definition = DefinitionProxiesDe(AContrat);
  const bool garder = definition && definition->ProxyRecense && AService.ListeProxies()->ProxyRecense(AContrat);
  if (!garder) {
    const DescripteurContrat* descripteur = model::contracts::DescripteurDe(AContrat);
    if (!descripteur) throw objectdb::EServiceNonRecense(AContrat);
    auto proxy = serverlink::CreerProxyAuto(AContrat);
    TDeclarations(*descripteur, ANetBase, ABaseXi).Appliquer(*proxy);
    AService.EnregistrerProxy(AContrat, TRef<objectdb::IProxyServiceInvocable>(proxy), AVisibilite);
  }
  if (!definition) return;
  for (const TGUID& locale : definition->Locales)
    AService.EnregistrerProxy(locale, core::CreerRef<TProxyServiceLocal>(), kVisibiliteLocale);
}

}  // namespace services::shared
