#pragma once
// Remote invocation of data services. A proxy stands for one service and is
// described entirely by data: per method, the size of its argument frame as
// the peer lays it out (32-bit stack, result slot and return address in
// front), where the result goes, and per parameter its name, modes, frame
// offset and serializer. On the calling side a generated stub hands the
// method's slot and an argument vector (the address of each value, in
// description order) to the proxy, which writes the in-values, sends an
// invocation order and reads the out-values back. On the serving side the
// same description reads the values into holders and a generated
// dispatcher calls the implementation with them.
//
// No code is generated at run time: the stubs and dispatchers are C++
// written by the contract generator. Frames are never built in memory; their
// offsets and sizes only travel in descriptions and are checked against the
// schema when a description is received.
//
// Ownership: a proxy owns its method descriptions and its concentrator,
// which owns the stub; counting and queries on the stub go to the proxy.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/FormateurBinaire.h"
#include "core/SerialiseurParametres.h"
#include "model/contracts/DescripteursContrats.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/ObjetsReseau.h"

namespace serverlink {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TGUID;
using core::TRef;
using core::Word;

class TProxyGeneriqueServiceInvocable;

// "L'indice de méthode %d est invalide".
class EIndiceMethodeInvalide : public core::EResultat {
 public:
  explicit EIndiceMethodeInvalide(Integer AIndice);
};
// A received description that names a class outside the allowed ones, or
// that disagrees with the schema.
class EDescriptionRefusee : public objectdb::EExceptionNet {
 public:
  explicit EDescriptionRefusee(const String& AMessage) : objectdb::EExceptionNet(AMessage) {}
};

// The binary formatter of every call: UTF-8, errors raised. While a class
// list is in force (Restreindre) an object of any other class is refused by
// name before anything is made.
class TFormateurInvocation : public core::TBinaryFormatter {
  QUORVEL_CLASSE(TFormateurInvocation, core::TBinaryFormatter)

 public:
  TFormateurInvocation(core::TStream* AFlux, core::IInterface* AContexte);
  TRef<core::IMetaInfo> ReadMetaInfo() override;

  class TRestriction {
   public:
    TRestriction(TFormateurInvocation& AFormateur, const std::vector<String>* AClasses)
        : FFormateur(AFormateur), FAvant(std::exchange(AFormateur.FClasses, AClasses)) {}
    ~TRestriction() { FFormateur.FClasses = FAvant; }

   private:
    TFormateurInvocation& FFormateur;
    const std::vector<String>* FAvant;
  };

 private:
  const std::vector<String>* FClasses = nullptr;
};
using TFormateurInvocationPtr = std::unique_ptr<TFormateurInvocation, core::TLibereur>;

// The classes received proxies are made of, in their declaration order: the
// proxy and the serializers it may carry.
const std::vector<core::TClasse>& ClassesProxiesRecus();
// The names a received proxy description may hold: those classes and the
// description classes themselves.
const std::vector<String>& ClassesDescriptionsProxies();

// What the serializers' steps over "the other parameters" are handed in
// place of a frame (ATaillePile is then the number of parameters).
struct TVecteurArguments {
  const core::TListeInfoParametresServiceInvocable* Parametres;
  void* const* Arguments;
};

// ---- what the generator writes for each contract ----

using TFabriqueSerialisateur = TRef<core::ISerialisateurParametre> (*)();

// The bytes a serializer is written as, made once for each factory of this
// program's contracts: a list of received proxies is checked one parameter
// at a time against a handful of factories. For one list (the factories'
// described types do not change while it is read).
class TImagesSerialisateurs {
 public:
  const std::vector<uint8_t>& ImageDe(TFabriqueSerialisateur AFabrique);
  // ASerialisateur is what AFabrique made, untouched, and stays so: it is
  // written as ImageDe(AFabrique). Held until OublierProduits.
  void NoterProduit(const TRef<core::ISerialisateurParametre>& ASerialisateur, TFabriqueSerialisateur AFabrique);
  // The image of a serializer noted so; nullptr for any other.
  const std::vector<uint8_t>* ImageProduit(core::ISerialisateurParametre* ASerialisateur);
  // Once a proxy is checked and made to wait: what it noted is its own.
  void OublierProduits() { FProduits.clear(); }

 private:
  std::unordered_map<TFabriqueSerialisateur, std::vector<uint8_t>> FImages;
  struct TProduit {
    TRef<core::ISerialisateurParametre> Serialisateur;
    TFabriqueSerialisateur Fabrique;
  };
  std::unordered_map<const core::ISerialisateurParametre*, TProduit> FProduits;
};

class TSoucheService;
struct TInfoNativeContrat {
  const model::contracts::DescripteurContrat* Descripteur;
  // Per slot (nullptr for the three of IInterface and for incomplete
  // operations), per parameter in description order: nullptr where this
  // program has no serializer for the type.
  const TFabriqueSerialisateur* const* Serialisateurs;
  std::unique_ptr<TSoucheService, core::TLibereur> (*CreerSouche)();
  // Calls slot ASlot of AImplementation with the values at AArguments (one
  // per parameter description, "Result" included).
  void (*Distribuer)(core::IInterface* AImplementation, Integer ASlot, void* const* AArguments);
};
// The contract of that GUID (generated, or registered by hand), or nullptr.
const TInfoNativeContrat* InfoNativeDe(const TGUID& AService);
// For contracts written by hand (the link's own and the tests'); kept for
// the process's life.
void RecenserInfoNative(const TInfoNativeContrat& AInfo);
// Every generated contract.
std::span<const TInfoNativeContrat* const> InfosNativesGenerees();

// ---- descriptions ----

class TInfoMethodeServiceInvocable : public core::TObjetSerialisable, public virtual core::ITraceInfoInvocation {
  QUORVEL_CLASSE(TInfoMethodeServiceInvocable, core::TObjetSerialisable)

 public:
  explicit TInfoMethodeServiceInvocable(bool ADetacher = false);

  String FNom;
  Word FTaillePile = 0;
  bool FResultatDansEax = false;
  Integer FAutorisationsSpeciales = 0;
  Integer FOffsetInterface = 0;  // not transferred
  std::unique_ptr<core::TListeInfoParametresServiceInvocable, core::TLibereur> FInfoParametres;

  const String& Nom() const { return FNom; }
  Word TaillePile() const { return FTaillePile; }
  bool ResultatDansEax() const { return FResultatDansEax; }
  Integer AutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  core::TListeInfoParametresServiceInvocable& InfoParametres() const { return *FInfoParametres; }
  Integer NombreParametres() const { return FInfoParametres->GetNombreParametres(); }
  core::TInfoParametreServiceInvocable* Parametre(Integer AIndice) const {
    return FInfoParametres->GetInfoParametre(AIndice);
  }

  // Self at the current end of the stack arguments.
  void NoterParametreInterface();
  // "param" or "param.champ", ignoring case; nullptr when absent.
  core::TInfoParametreServiceInvocable* GetInfoParametreDeNom(const String& ANom) const;
  // Raises when the parameter is absent.
  void DefinirSerialisateurParametre(const String& ANom, const TRef<core::ISerialisateurParametre>& ASerialisateur);
  Integer IndiceParametre(const core::TInfoParametreServiceInvocable* AInfo) const;

  // Base part, FNom, Word FTaillePile, Byte FResultatDansEax, Int32
  // FAutorisationsSpeciales, then FInfoParametres as an object.
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

// The object that implements a service interface for a proxy. It owns the
// stub; without a container it answers FInterface with the stub's interface.
class TConcentrateurDInterface : public core::TObjetInterfacable {
 public:
  TConcentrateurDInterface(const TGUID& AInterface, std::unique_ptr<TSoucheService, core::TLibereur> ASouche,
                           std::vector<Word> ATaillesPile);
  ~TConcentrateurDInterface() override;
  // Slots 0 to 2 are IInterface's own; any other is refused here.
  virtual void TraiterAppelMethode(Integer AIndiceMethode, void* const* AArguments);
  // The stub's pointer for FInterface (not counted).
  void* InterfaceService() const;
  const TGUID& Interface() const { return FInterface; }
  Integer NombreMethodes() const { return static_cast<Integer>(FTaillesPile.size()); }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TGUID FInterface;
  std::unique_ptr<TSoucheService, core::TLibereur> FSouche;
  std::vector<Word> FTaillesPile;
};

class TConcentrateurServiceInvocable : public TConcentrateurDInterface {
 public:
  TConcentrateurServiceInvocable(TProxyGeneriqueServiceInvocable& AProxy, std::unique_ptr<TSoucheService, core::TLibereur> ASouche,
                                 std::vector<Word> ATaillesPile, const TGUID& AInterface);
  void TraiterAppelMethode(Integer AIndiceMethode, void* const* AArguments) override;

 private:
  TProxyGeneriqueServiceInvocable& FProxy;
};

// Base of the generated stubs: each method puts its arguments' addresses in
// a vector and hands it over with its slot.
class TSoucheService : public core::TObjetInterfacable {
 public:
  TSoucheService() : core::TObjetInterfacable(false) {}
  void Attacher(TConcentrateurDInterface* AConcentrateur);
  // static_cast<I*>(this) for the stub's contract I.
  virtual void* PointeurInterface() = 0;

 protected:
  void Appeler(Integer AIndiceMethode, void* const* AArguments) {
    FConcentrateur->TraiterAppelMethode(AIndiceMethode, AArguments);
  }
  TConcentrateurDInterface* FConcentrateur = nullptr;
};

class TProxyGeneriqueServiceInvocable : public objectdb::TProxyServiceInvocable {
  QUORVEL_CLASSE(TProxyGeneriqueServiceInvocable, objectdb::TProxyServiceInvocable)

 public:
  explicit TProxyGeneriqueServiceInvocable(const TGUID& AService = {});
  ~TProxyGeneriqueServiceInvocable() override;

  Integer NombreMethodes() const {
    Etablir();
    return static_cast<Integer>(FInfoMethodes.size());
  }
  // Frees the surplus descriptions, creates empty ones for new entries.
  void SetNombreMethodes(Integer AValeur);
  const String& NomService() const { return FNomService; }
  void SetNomService(const String& AValeur) { FNomService = AValeur; }
  TInfoMethodeServiceInvocable* InfoMethodes(Integer AIndice) const;
  // The first method of that name, ignoring case; nullptr when none.
  TInfoMethodeServiceInvocable* GetInfoMethode(const String& ANom) const;
  // The stubs of the current description, for the proxy's service.
  void CreerConcentrateur();
  TConcentrateurDInterface* Concentrateur() const {
    Etablir();
    return FConcentrateur.get();
  }

  // A proxy read from a peer, for a call that may never come: keeps only
  // what this program's contract of the service does not give back (names,
  // authorizations and serializers that differ, methods it does not describe
  // as they are) and frees the rest; every description is made again, the
  // same, at the proxy's first use. Nothing for a service outside this
  // program's contracts. Never while the service's interface is handed out.
  // A proxy already waiting goes on waiting; the copy its changes were
  // checked on (ModifierMethode) is freed. AImages: the contract's
  // serializers' images, kept across the proxies of one list.
  void DifererDescription(TImagesSerialisateurs* AImages = nullptr);
  // False while the descriptions wait for the first use.
  bool DescriptionEtablie() const { return !FDifferee; }

  // A change to the first method of that name (ignoring case); false when
  // there is none. Made at once, or, while the descriptions wait as the
  // contract gives them, made on a copy of the method (which raises what
  // the change would raise) and again on the method itself when the
  // descriptions are made. The copy serves the next changes of the same
  // method, until DifererDescription or the descriptions are made.
  using TModificationMethode = std::function<void(TInfoMethodeServiceInvocable&)>;
  bool ModifierMethode(const String& AMethode, const TModificationMethode& AModification);
  // What AConsultation reads of that method, without making the waiting
  // descriptions; false when there is none.
  bool ConsulterMethode(const String& AMethode, const std::function<void(const TInfoMethodeServiceInvocable&)>& AConsultation) const;

  // Calling side: one call to the peer through the invoker.
  virtual void InvoquerADistance(Integer AIndiceMethode, void* const* AArguments);
  // Serving side: one call of the implementation from ADonnees, answered in place.
  void InvoquerLocalement(Integer AIndiceMethode, core::IInterface* AContexteSerialisation,
                          core::TStream& ADonnees) override;

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TInfoMethodeServiceInvocable& MethodeAppelee(Integer AIndiceMethode) const;
  // The methods and parameters as the contract gives them (no stubs).
  void RemplirDepuisContrat(const TInfoNativeContrat& AInfoService);
  // The contract's proxy with its descriptions made only at its first use,
  // as after a DifererDescription: nothing of them is taken before.
  void ChargerEnAttente(const TInfoNativeContrat& AInfoService);
  // Makes the descriptions a DifererDescription left waiting.
  void Etablir() const {
    if (FDifferee) EtablirDescription();
  }

  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable, core::TLibereur>> FInfoMethodes;
  String FNomService;
  std::unique_ptr<TConcentrateurServiceInvocable, core::TLibereur> FConcentrateur;

 private:
  struct TDescriptionDifferee;
  void EtablirDescription() const;
  // The slot of the first method of that name, as the waiting contract
  // names them; -1 when none.
  Integer SlotEnAttente(const String& AMethode) const;
  // The method of that name to work on: the proxy's own, or, while the
  // descriptions wait as the contract gives them, the copy of what they
  // would make now (its slot in ASlot). Null when there is none.
  TInfoMethodeServiceInvocable* MethodeOuCopie(const String& AMethode, Integer& ASlot) const;
  mutable std::unique_ptr<TDescriptionDifferee> FDifferee;
};

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  QUORVEL_CLASSE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

 public:
  // The empty proxy a reader fills.
  explicit TProxyAutoServiceInvocable(bool = true) {}
  // Built from this program's description of the contract.
  explicit TProxyAutoServiceInvocable(const TInfoNativeContrat& AInfoService);
  void ChargerDepuisInfoRtti(const TInfoNativeContrat& AInfoService);
  using TProxyGeneriqueServiceInvocable::ChargerEnAttente;
};
// A proxy of the contract I (its generated or registered description).
TRef<TProxyAutoServiceInvocable> CreerProxyAuto(const TGUID& AService);
// The same proxy, its descriptions made at its first use (ChargerEnAttente).
TRef<TProxyAutoServiceInvocable> CreerProxyAutoEnAttente(const TGUID& AService);

// While it lives, each proxy that a read completes on this thread is handed
// to its receiver as soon as it is read, before the rest of the stream: a
// list of proxies can then be checked and made to wait one proxy at a time
// instead of once it is whole.
class TReceptionProxies {
 public:
  using TRecepteur = std::function<void(TProxyGeneriqueServiceInvocable&)>;
  explicit TReceptionProxies(TRecepteur ARecepteur);
  ~TReceptionProxies();
  TReceptionProxies(const TReceptionProxies&) = delete;
  TReceptionProxies& operator=(const TReceptionProxies&) = delete;
  // To the receiver of this thread, when there is one.
  static void Remettre(TProxyGeneriqueServiceInvocable& AProxy);

 private:
  TRecepteur FRecepteur;
  TReceptionProxies* FPrecedente;
};

// Why a received proxy cannot be used, or "" when it matches this program's
// contract: a schema contract, the same slots, names (ignoring case), modes
// and offsets, and serializers fit for the local types. An accepted plain
// serializer, which writes the very bytes of this program's own for the
// type, is replaced by that one: read from a stream it knows no C++ type.
// AImages as for DifererDescription.
String VerifierProxyRecu(TProxyGeneriqueServiceInvocable& AProxy, TImagesSerialisateurs* AImages = nullptr);

// ---- the invocation order ----

// Request part, after the class name: Bool answer expected, GUID target
// list, GUID service, Int32 slot, Cardinal n then n bytes of in-values.
// Answer part: parameter 0 (the result, nil after a successful call), then
// Cardinal m and m bytes of out-values, last parameter first.
// The mask of a registration that no client kind sees (a local-only second
// interface): an order naming it is answered as an unknown service.
inline constexpr Cardinal kVisibiliteLocaleSeulement = 0x80000000u;

class TOrdreInvocationService : public objectdb::TOrdreReseau {
  QUORVEL_CLASSE(TOrdreInvocationService, objectdb::TOrdreReseau)

 public:
  explicit TOrdreInvocationService(objectdb::TInterlocuteur* AInterlocuteur = nullptr);

  TGUID FIdentifiantCible;
  TGUID FService;
  Integer FIndiceMethode = 0;
  core::TMemoryStream FDonnees;

  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
};

// ---- the invoker ----

class TNetInvocateurService : public core::TObjetInterfacable, public virtual objectdb::IInvocateurService {
 public:
  TNetInvocateurService(objectdb::TInterlocuteur* AInterlocuteur, const TGUID& AIdentifiantCible,
                        Cardinal ATypeDeClient);

  // Raises the transport's error in the caller rather than reading the
  // request back as an answer.
  void Invoquer(const TGUID& AService, Integer AIndiceMethode, core::TStream& ADonnees,
                Integer AAutorisations) override;
  Cardinal GetTypeDeClient() override { return FTypeDeClient; }
  Integer GetAutorisationsDeBase() override { return FAutorisationsDeBase; }
  void SetAutorisationsDeBase(Integer AValeur) override { FAutorisationsDeBase = AValeur; }
  TRef<core::IInterface> GetContexteSerialisation() override;
  const TGUID& IdentifiantCible() const { return FIdentifiantCible; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  objectdb::TInterlocuteur* FInterlocuteur;
  TGUID FIdentifiantCible;
  Cardinal FTypeDeClient;
  Integer FAutorisationsDeBase = 0;
};

TRef<objectdb::IInvocateurService> CreerInvocateurService(objectdb::TInterlocuteur* AInterlocuteur,
                                                          const TGUID& AIdentifiantCible, Cardinal ATypeDeClient);
// Aimed at the peer's process-wide list.
TRef<objectdb::IInvocateurService> CreerInvocateurServiceExecutable(objectdb::TInterlocuteur* AInterlocuteur,
                                                                    Cardinal ATypeDeClient);

// The journal of refused descriptions: none until the program installs its
// own. Never carries values.
void SetJournalInvocation(std::function<void(const std::string&)> AJournal);
void JournaliserInvocation(const std::string& ALigne);

// Declares the classes of the invocation (order, proxy, descriptions) once.
void DeclarerClassesInvocation();

}  // namespace serverlink
