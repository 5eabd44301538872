#include "serverlink/ProxiesBaseCliente.h"

#include <exception>
#include <map>

#include "platform/Texte.h"
#include "serverlink/AidesSouches.h"
#include "serverlink/SerialisateursArticles.h"

namespace serverlink {

namespace {

using model::contracts::DescripteurContrat;
using model::contracts::DescripteurOperation;
using model::contracts::DescripteurParametre;
using model::contracts::TypeOperation;
using S = model::contracts::TypeSerialisateur;

// The table of proxies travels as Int32 count, then each proxy as an
// interface object; on reading only the description classes are made.
class TSerialisateurTableauProxies : public core::TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurTableauProxies, core::TSerialisateurParametre)

 public:
  TSerialisateurTableauProxies() { FTypeNatif = true; }
  Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(objectdb::TypeTableauProxies); }
  size_t AlignementNatif() const override { return alignof(objectdb::TypeTableauProxies); }
  void Construire(void* v) const override { new (v) objectdb::TypeTableauProxies(); }
  void Detruire(void* v) const override { static_cast<objectdb::TypeTableauProxies*>(v)->~vector(); }
  void Copier(const void* s, void* d, bool) const override {
    *static_cast<objectdb::TypeTableauProxies*>(d) = *static_cast<const objectdb::TypeTableauProxies*>(s);
  }
  void Effacer(void* v, bool) const override { static_cast<objectdb::TypeTableauProxies*>(v)->clear(); }
  void Ecrire(const void* v, core::IFormatter& f, bool) const override {
    const auto& t = *static_cast<const objectdb::TypeTableauProxies*>(v);
    objectdb::VerifierLu(f.WriteInteger(static_cast<Integer>(t.size())));
    for (const auto& p : t) f.SerialiserInterface(static_cast<core::IInterface*>(p.Get()), core::TFSComplet::Format());
  }
  void Lire(void* v, core::IFormatter& f, bool) const override {
    auto* fi = dynamic_cast<TFormateurInvocation*>(&f);
    if (!fi) throw core::EReadError();
    TFormateurInvocation::TRestriction restriction(*fi, &ClassesDescriptionsProxies());
    Integer n = 0;
    objectdb::VerifierLu(f.ReadInteger(n));
    // A proxy takes at least its class name's length.
    if (n < 0 || static_cast<int64_t>(n) * 4 > f.GetStream()->Restant()) throw core::EReadError();
    objectdb::TypeTableauProxies t;
    for (Integer i = 0; i < n; ++i) {
      auto lu = f.DeserialiserInterface(core::TFSComplet::Format());
      auto p = core::Interroger<objectdb::IProxyServiceInvocable>(lu);
      if (!p) throw EDescriptionRefusee(String(u"Proxy de service attendu dans la table des proxies"));
      t.push_back(p);
    }
    *static_cast<objectdb::TypeTableauProxies*>(v) = std::move(t);
  }
};

TRef<core::ISerialisateurParametre> SerialisateurTableauProxies() {
  return core::CreerRef<TSerialisateurTableauProxies>();
}

// The contract of the proxy service, in the form the generator writes.
constexpr DescripteurParametre kParametresTableauProxies[] = {
    {"Result", 8, 6, S::TableauDynamique, nullptr, nullptr, false},
    {"ATypeDeClient", 16, 1, S::Ordinal, nullptr, nullptr, false}};
constexpr DescripteurOperation kOperationsGestionProxies[] = {
    model::contracts::kQueryInterface, model::contracts::kAddRef, model::contracts::kRelease,
    {"TableauProxies", 12, false, 12, kParametresTableauProxies, 2, TypeOperation::FonctionAutre, false}};
constexpr DescripteurContrat kGestionProxies{"IServiceGestionProxies", IServiceGestionProxies::IID,
                                             "ServiceGestionProxies", "IInvokable", 0xFFFFFFFFu,
                                             kOperationsGestionProxies, 4, true};
const TFabriqueSerialisateur kF_TableauProxies[] = {&SerialisateurTableauProxies,
                                                    &souches::SerialisateurBrut<Cardinal, 4>};
const TFabriqueSerialisateur* const kF_GestionProxies[] = {nullptr, nullptr, nullptr, kF_TableauProxies};

class TSouche_IServiceGestionProxies final : public TSoucheService, public virtual IServiceGestionProxies {
 public:
  void* PointeurInterface() override { return static_cast<IServiceGestionProxies*>(this); }
  objectdb::TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) override {
    objectdb::TypeTableauProxies r;
    void* const a[] = {&r, &ATypeDeClient};
    Appeler(3, a);
    return r;
  }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceGestionProxies>(this, AIID, AObjet) || TSoucheService::GetInterfacePropre(AIID, AObjet);
  }
};

void Distribuer_IServiceGestionProxies(core::IInterface* AImplementation, Integer ASlot, void* const* a) {
  auto s = core::Interroger<IServiceGestionProxies>(AImplementation);
  if (!s) souches::LeverSansContrat("IServiceGestionProxies");
  if (ASlot != 3) throw EIndiceMethodeInvalide(ASlot);
  *static_cast<objectdb::TypeTableauProxies*>(a[0]) = s->TableauProxies(*static_cast<const Cardinal*>(a[1]));
}

const TInfoNativeContrat kNatifGestionProxies{&kGestionProxies, kF_GestionProxies,
                                              &souches::CreerSouche<TSouche_IServiceGestionProxies>,
                                              &Distribuer_IServiceGestionProxies};

void RecenserGestionProxies() {
  static const bool kFait = (RecenserInfoNative(kNatifGestionProxies), true);
  (void)kFait;
}

// ---- serving side ----

class TServiceGestionProxies : public core::TObjetInterfacable, public virtual IServiceGestionProxies {
 public:
  explicit TServiceGestionProxies(objectdb::TListeProxiesServicesInvocables& AListe)
      : core::TObjetInterfacable(true), FListe(AListe) {}
  objectdb::TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) override {
    return FListe.TableauProxies(ATypeDeClient);
  }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceGestionProxies>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  objectdb::TListeProxiesServicesInvocables& FListe;
};

class TServiceIdentificationBase : public core::TObjetInterfacable,
                                   public virtual model::contracts::IServiceIdentificationBase {
 public:
  explicit TServiceIdentificationBase(std::map<Cardinal, TGUID> AListes)
      : core::TObjetInterfacable(true), FListes(std::move(AListes)) {}
  TGUID IdentifiantBase(Cardinal ATypeDeBase) override {
    auto it = FListes.find(ATypeDeBase);
    if (it == FListes.end())
      throw core::EResultat(core::FormaterMessage(u"Type de base inconnu : %d", {core::Int64(ATypeDeBase)}));
    return it->second;
  }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceIdentificationBase>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  std::map<Cardinal, TGUID> FListes;
};

void Publier(objectdb::TListeProxiesServicesInvocables& AListe, const TGUID& AService,
             const TRef<core::IInterface>& AImplementation, Cardinal AVisibilite = 0xFFFFFFFFu) {
  auto proxy = CreerProxyAuto(AService);
  proxy->SetServiceImpl(AImplementation);
  proxy->SetVisibilite(AVisibilite);
  AListe.SetProxy(AService, TRef<objectdb::IProxyServiceInvocable>(proxy));
}

}  // namespace

TAutorisationsBase AutorisationsDeTypeDeBase(Cardinal ATypeDeBase) {
  switch (ATypeDeBase) {
    case kTypeBaseEtablissement: return {0, 1};
    case kTypeBaseUtilisateurs: return {16, 18};
    default: return {0, 0};
  }
}

void ChargerProxies(objectdb::TListeProxiesServicesInvocables& AListe,
                    const TRef<objectdb::IInvocateurService>& AInvocateur) {
  DeclarerClassesProxies();
  auto proxy = CreerProxyAuto(IServiceGestionProxies::IID);
  proxy->SetInvocateur(AInvocateur);
  auto service = core::Interroger<IServiceGestionProxies>(TRef<objectdb::IProxyServiceInvocable>(proxy));
  if (!service) throw objectdb::EInterfaceNonSupportee();
  // Each proxy is checked as soon as it is read, and most of a base's
  // services are never called by a given program: their descriptions wait
  // for the first call. Taken one by one, the whole list's descriptions are
  // never held at once. What the check says (or raises) is kept for the
  // proxy's turn below.
  struct TVerdict {
    String Refus;
    std::exception_ptr Erreur;
  };
  std::map<const TProxyGeneriqueServiceInvocable*, TVerdict> verdicts;
  TImagesSerialisateurs images;
  objectdb::TypeTableauProxies recus;
  {
    TReceptionProxies reception([&verdicts, &images](TProxyGeneriqueServiceInvocable& AProxy) {
      TVerdict v;
      try {
        v.Refus = VerifierProxyRecu(AProxy, &images);
        if (v.Refus.empty()) AProxy.DifererDescription(&images);
      } catch (...) {
        v.Erreur = std::current_exception();
      }
      images.OublierProduits();
      verdicts[&AProxy] = std::move(v);
    });
    recus = service->TableauProxies(AInvocateur->GetTypeDeClient());
  }
  for (const auto& recu : recus) {
    auto* generique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(recu.Get());
    String refus;
    if (!generique) {
      refus = u"proxy sans description";
    } else if (const auto v = verdicts.find(generique); v != verdicts.end()) {
      if (v->second.Erreur) std::rethrow_exception(v->second.Erreur);
      refus = v->second.Refus;
    } else {
      refus = VerifierProxyRecu(*generique, &images);
    }
    if (!refus.empty()) {
      JournaliserInvocation("proxy refusé : " + platform::Utf16VersUtf8(refus));
      continue;
    }
    generique->DifererDescription(&images);
    images.OublierProduits();
    recu->SetInvocateur(AInvocateur);
    AListe.SetProxy(recu->GetService(), recu);
  }
}

TRef<model::contracts::IServiceIdentificationBase> GetServiceIdentificationBase(
    const objectdb::TListeProxiesServicesInvocables& AListe) {
  return model::contracts::Acceder<model::contracts::IServiceIdentificationBase>(AListe);
}

TProxiesBaseCliente::TProxiesBaseCliente(objectdb::TInterlocuteur* AInterlocuteur, Cardinal ATypeDeClient,
                                         Cardinal ATypeDeBase)
    : objectdb::TListeProxiesServicesInvocables(false) {
  const TAutorisationsBase autorisations = AutorisationsDeTypeDeBase(ATypeDeBase);
  auto executable = CreerInvocateurServiceExecutable(AInterlocuteur, ATypeDeClient);
  executable->SetAutorisationsDeBase(autorisations.Chargement);
  TGUID identifiant;
  {
    objectdb::TListeProxiesServicesInvocables temporaire(false);
    ChargerProxies(temporaire, executable);
    identifiant = GetServiceIdentificationBase(temporaire)->IdentifiantBase(ATypeDeBase);
  }
  auto invocateur = CreerInvocateurService(AInterlocuteur, identifiant, ATypeDeClient);
  invocateur->SetAutorisationsDeBase(autorisations.Chargement);
  ChargerProxies(*this, invocateur);
  invocateur->SetAutorisationsDeBase(autorisations.Appels);
}

void DeclarerClassesProxies() {
  static const bool kDeclarees = [] {
    DeclarerClassesInvocation();
    RecenserGestionProxies();
    for (core::TClasse c : ClassesProxiesRecus())
      core::TObjetSerialisable::DeclarerMetaInfoClasse(c);
    return true;
  }();
  (void)kDeclarees;
}

void PublierGestionProxies(objectdb::TListeProxiesServicesInvocables& AListe) {
  DeclarerClassesProxies();
  // Called by its GUID on the list, never handed out: no client kind sees it.
  Publier(AListe, IServiceGestionProxies::IID,
          TRef<core::IInterface>(static_cast<IServiceGestionProxies*>(core::Creer<TServiceGestionProxies>(AListe).release())),
          0);
}

void PublierIdentificationBase(objectdb::TListeProxiesServicesInvocables& AListe,
                               std::map<Cardinal, TGUID> AListesParTypeDeBase) {
  DeclarerClassesProxies();
  Publier(AListe, model::contracts::IServiceIdentificationBase::IID,
          TRef<core::IInterface>(static_cast<model::contracts::IServiceIdentificationBase*>(
              core::Creer<TServiceIdentificationBase>(std::move(AListesParTypeDeBase)).release())));
}

}  // namespace serverlink
