#pragma once
// Fakes of any contract, for the services of other layers that the shared
// services call: a fake answers its contract through the generated stub,
// writes each call into a journal shared by all fakes ("Cours.Supprimer(7)":
// numbers and arrays of numbers shown, other values as "_"), returns
// nothing and, when a test asks, runs a reaction (to change the base as the
// real service would, or to raise).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "model/contracts/Contrats.h"
#include "objectdb/NetXi.h"
#include "serverlink/InvocationService.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::shared::essai {

using TJournal = std::vector<std::string>;

class TFauxService : public serverlink::TConcentrateurDInterface {
 public:
  // AArguments as the stub passes them: one per parameter description,
  // "Result" first for a function.
  using TReaction = std::function<void(const std::string& AOperation, void* const* AArguments)>;

  TFauxService(const serverlink::TInfoNativeContrat& AInfo, TJournal& AJournal)
      : serverlink::TConcentrateurDInterface(AInfo.Descripteur->Guid, AInfo.CreerSouche(), {}),
        FInfo(AInfo),
        FJournal(AJournal) {}

  void TraiterAppelMethode(core::Integer ASlot, void* const* AArguments) override {
    const auto& op = FInfo.Descripteur->Slots()[static_cast<size_t>(ASlot)];
    if (Journaliser) Ecrire(op, AArguments);
    if (Reaction) Reaction(op.Nom, AArguments);
  }

  TReaction Reaction;
  bool Journaliser = true;

 private:
  void Ecrire(const model::contracts::DescripteurOperation& op, void* const* AArguments) {
    std::string texte = std::string(FInfo.Descripteur->Nom).substr(8) + "." + op.Nom + "(";
    bool premier = true;
    const auto parametres = op.InfoParametres();
    for (size_t k = 0; k < parametres.size(); ++k) {
      if (std::string(parametres[k].Nom) == "Result") continue;
      texte += (premier ? "" : ",") + Decrire(parametres[k], AArguments[k]);
      premier = false;
    }
    FJournal.push_back(texte + ")");
  }
  static std::string Decrire(const model::contracts::DescripteurParametre& AParametre, void* AValeur) {
    using model::contracts::TypeSerialisateur;
    const std::string nom = AParametre.Nom;
    if (AParametre.Elements || (AParametre.Serialisateur == TypeSerialisateur::TableauDynamique &&
                                nom.rfind("ATableau", 0) == 0)) {
      std::string r = "[";
      for (const core::Cardinal n : *static_cast<const core::TCardinalDynArray*>(AValeur))
        r += (r.size() > 1 ? "," : "") + std::to_string(n);
      return r + "]";
    }
    if (AParametre.Serialisateur == TypeSerialisateur::NumeroArticle && (AParametre.Modes & 1) != 0)
      return std::to_string(*static_cast<const core::Cardinal*>(AValeur));
    return "_";
  }

  const serverlink::TInfoNativeContrat& FInfo;
  TJournal& FJournal;
};

// The fakes of a list, by contract, all writing into Journal.
class TFauxServices {
 public:
  explicit TFauxServices(objectdb::TListeProxiesServicesInvocables& AListe) : FListe(AListe) {}
  // The fakes die with this object: their proxies leave the list first, so
  // that a list emptied later releases nothing freed.
  ~TFauxServices() {
    for (const core::TGUID& iid : FIID) FListe.SetProxy(iid, {});
  }
  TFauxServices(const TFauxServices&) = delete;
  TFauxServices& operator=(const TFauxServices&) = delete;
  template <class I>
  TFauxService& Recenser() {
    FIID.push_back(I::IID);
    FFaux.push_back(std::make_unique<TFauxService>(*serverlink::InfoNativeDe(I::IID), Journal));
    auto proxy = core::CreerRef<TProxyServiceLocal>();
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(FFaux.back()->InterfaceObjet())));
    FListe.SetProxy(I::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    return *FFaux.back();
  }

  // The journal's calls that begin with APrefixe ("Service." ...).
  TJournal Appels(const std::string& APrefixe) const {
    TJournal r;
    for (const std::string& a : Journal)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }

  TJournal Journal;

 private:
  objectdb::TListeProxiesServicesInvocables& FListe;
  std::vector<std::unique_ptr<TFauxService>> FFaux;
  std::vector<core::TGUID> FIID;
};

// The shared tables the subjects', meta-subjects', levels', options' and
// languages' proxies name.
template <class B>
void PersisterTablesMatieres(objectdb::TNetBaseMonoFichier& ANet, B& ABase) {
  Persister(ANet, &ABase, ABase.XiMatiere(), u"Matiere");
  Persister(ANet, &ABase, ABase.XiMetaMatiere(), u"MetaMatiere");
  Persister(ANet, &ABase, ABase.XiNiveau(), u"Niveau");
  Persister(ANet, &ABase, ABase.XiOption(), u"Option");
  Persister(ANet, &ABase, ABase.XiLV1(), u"LV1");
  Persister(ANet, &ABase, ABase.XiDiscipline(), u"Discipline");
  Persister(ANet, &ABase, ABase.XiPilierDeCompetence(), u"PilierDeCompetence");
}

}  // namespace services::shared::essai
