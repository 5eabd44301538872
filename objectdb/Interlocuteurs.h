#pragma once
// Call behaviours and interlocutors. A behaviour decides how an order runs
// (here, sent and awaited, sent without waiting); an interlocutor decides
// where: the local one runs orders in this process, the server one hands
// them to the database-server link with the connection's addressing.
//
// Behaviours are stateless, used through their one instance each (the
// "class reference" is its address, as for the serialization policies).
// Every failure is returned as an error result, never raised.
//
// The process-wide manager owns the local interlocutor (for the program's
// life). Each link client owns its server interlocutor and reads the orders
// it receives with it; the program names the one of the link it installed
// (DefinirInterlocuteurServeur), which orders made without an interlocutor
// go to. Orders reference interlocutors without counting them.
#include <memory>

#include "objectdb/OrdresReseau.h"

namespace objectdb {

class TComportementCS {
 public:
  virtual ~TComportementCS() = default;
  virtual String NomClasse() const = 0;
  [[nodiscard]] virtual TRef<core::IResultat> Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                                      Integer AAutorisationsSpeciales) const = 0;
};

class TComportementLocal : public TComportementCS {
 public:
  static TypeClasseComportementCS Classe();
  String NomClasse() const override { return u"TComportementLocal"; }
  [[nodiscard]] TRef<core::IResultat> Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                              Integer AAutorisationsSpeciales) const override;
};

class TComportementSynchrone : public TComportementCS {
 public:
  static TypeClasseComportementCS Classe();
  String NomClasse() const override { return u"TComportementSynchrone"; }
  [[nodiscard]] TRef<core::IResultat> Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                              Integer AAutorisationsSpeciales) const override;
};

class TComportementAsynchrone : public TComportementCS {
 public:
  static TypeClasseComportementCS Classe();
  String NomClasse() const override { return u"TComportementAsynchrone"; }
  [[nodiscard]] TRef<core::IResultat> Traiter(TOrdreReseau* AOrdreReseau, TInterlocuteur* AInterlocuteur,
                                              Integer AAutorisationsSpeciales) const override;
};

struct IInterlocuteurSynchrone : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}");
  [[nodiscard]] virtual TRef<core::IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales) = 0;
};

struct IInterlocuteurAsynchrone : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}");
  [[nodiscard]] virtual TRef<core::IResultat> EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdreReseau,
                                                                      Integer AAutorisationsSpeciales) = 0;
};

enum class TypeDefinitionProtocole : uint8_t { UDP = 0, TCP = 1 };
enum class TypeGenreEchange : uint8_t {
  GE_TousConnectes,
  GE_TousLogues,
  GE_Unique,
  GE_TousConnectesSauf,
  GE_TousLoguesSauf,
  GE_Diffusion,
  GE_TousLoguesAvecBaseChargee
};

#pragma pack(push, 1)
// 5 bytes on the wire: Int32 connection, Byte kind.
struct TypeInfosEchange {
  Integer IdentConnexion = 0;
  TypeGenreEchange Genre = TypeGenreEchange::GE_TousConnectes;
};
#pragma pack(pop)
static_assert(sizeof(TypeInfosEchange) == 5);

// What interlocutors need of the database-server link (the link implements it).
struct ICommuniquantReseau : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{6D2B0E55-3C1A-4E59-9F0B-8D1C2A7E4B31}");
  virtual bool GetActifUdp() = 0;
  virtual bool GetActifTcp() = 0;
  virtual bool GetModeExclusif() = 0;
  [[nodiscard]] virtual TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole AProtocole,
                                                                           const TypeInfosEchange& AInfosEchange,
                                                                           Integer AAutorisations, TOrdreReseau* AOrdreReseau) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole AProtocole, const TypeInfosEchange& AInfosEchange,
                                            Integer AAutorisations, TOrdreReseau* AOrdreReseau) = 0;
};

class TInterlocuteur : public core::TObjetInterfacable {
 public:
  explicit TInterlocuteur(TypeClasseComportementCS AComportementParDefaut)
      : core::TObjetInterfacable(false), FComportementParDefaut(AComportementParDefaut) {}

  // The context orders to and from this interlocutor are read with.
  TRef<core::IInterface> FContexteSerialisation;
  TypeClasseComportementCS FComportementParDefaut;
};

class TInterlocuteurLocal : public TInterlocuteur, public virtual IInterlocuteurSynchrone {
 public:
  TInterlocuteurLocal() : TInterlocuteur(TComportementLocal::Classe()) {}
  [[nodiscard]] TRef<core::IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual IInterlocuteurSynchrone,
                             public virtual IInterlocuteurAsynchrone {
 public:
  TInterlocuteurReseau(TypeClasseComportementCS AComportementParDefaut, TRef<ICommuniquantReseau> ACommuniquant,
                       TypeDefinitionProtocole AProtocole);

  virtual TypeInfosEchange ConstruireInfosEchange() = 0;
  [[nodiscard]] TRef<core::IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales) override;
  [[nodiscard]] TRef<core::IResultat> EnvoyerOrdreAsynchrone(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales) override;
  bool Actif();
  bool ModeExclusif();

  TRef<ICommuniquantReseau> FCommuniquantReseau;
  TypeDefinitionProtocole FProtocole;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  [[nodiscard]] TRef<core::IResultat> Envoyer(TOrdreReseau* AOrdreReseau, Integer AAutorisationsSpeciales, bool ASynchrone);
};

class TInterlocuteurServeur : public TInterlocuteurReseau {
 public:
  TInterlocuteurServeur(TRef<ICommuniquantReseau> ACommuniquant, Integer AIdentConnexion);
  TypeInfosEchange ConstruireInfosEchange() override;
  Integer IdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(Integer AValeur) { FIdentConnexion = AValeur; }

 private:
  Integer FIdentConnexion;
};

// ---- manager of interlocutors ----
TInterlocuteur* InterlocuteurLocal();
TInterlocuteur* InterlocuteurServeur();
// The program's server interlocutor from now on (null: none). Not owned: its
// owner names another or null before it goes.
void DefinirInterlocuteurServeur(TInterlocuteurServeur* AInterlocuteur);
// Nothing fills these slots here: both answer null.
TInterlocuteur* Interlocuteur();
TInterlocuteur* InterlocuteurReseau();
// The server interlocutor unless there is none or its link is exclusive.
TInterlocuteur* InterlocuteurCourant();
// The server interlocutor when set, else the local one.
TInterlocuteur* InterlocuteurActif();

}  // namespace objectdb
