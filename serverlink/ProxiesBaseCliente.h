#pragma once
// The remote services of a base, as the database server publishes them for
// this kind of client: the server's process-wide list gives the
// identification service, which names the base's own list on the server;
// the proxies of that list arrive as descriptions, are checked against this
// program's contracts and are bound to an invoker aimed at it.
//
// The serving side of the two services used here (a list's table of
// proxies, a base kind's list identifier) is built here as well, for the
// simulated database server and the tests.
#include <map>

#include "model/contracts/Contrats.h"
#include "serverlink/InvocationService.h"

namespace serverlink {

struct IServiceGestionProxies : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{0EC02013-FAA4-4916-BCD2-556B43D6F34E}");
  // The proxies of the list the call is aimed at that this client kind sees.
  virtual objectdb::TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) = 0;
};

// Base kinds and client kinds.
inline constexpr Cardinal kTypeBaseEtablissement = 1;
inline constexpr Cardinal kTypeBaseUtilisateurs = 2;
inline constexpr Cardinal kTypeClientEtablissement = 8;
inline constexpr Cardinal kTypeClientUtilisateurs = 16;

// The authorizations of the fetch calls and of every later call.
struct TAutorisationsBase {
  Integer Chargement = 0;
  Integer Appels = 0;
};
TAutorisationsBase AutorisationsDeTypeDeBase(Cardinal ATypeDeBase);

// Adds to AListe the proxies that the invoker's target publishes for its
// client kind, later ones replacing earlier ones of the same GUID. A
// description that disagrees with this program's contract is journaled and
// left out; an accepted one is kept as what differs from that contract
// until its first use (DifererDescription).
void ChargerProxies(objectdb::TListeProxiesServicesInvocables& AListe,
                    const TRef<objectdb::IInvocateurService>& AInvocateur);

TRef<model::contracts::IServiceIdentificationBase> GetServiceIdentificationBase(
    const objectdb::TListeProxiesServicesInvocables& AListe);

class TProxiesBaseCliente : public objectdb::TListeProxiesServicesInvocables {
  QUORVEL_CLASSE(TProxiesBaseCliente, objectdb::TListeProxiesServicesInvocables)

 public:
  // Three synchronous calls; any failure raises and no list is made.
  TProxiesBaseCliente(objectdb::TInterlocuteur* AInterlocuteur, Cardinal ATypeDeClient, Cardinal ATypeDeBase);
};

class TProxiesServicesDistantsClientUTI : public TProxiesBaseCliente {
  QUORVEL_CLASSE(TProxiesServicesDistantsClientUTI, TProxiesBaseCliente)

 public:
  explicit TProxiesServicesDistantsClientUTI(objectdb::TInterlocuteur* AInterlocuteur)
      : TProxiesBaseCliente(AInterlocuteur, kTypeClientUtilisateurs, kTypeBaseUtilisateurs) {}
};

// The classes that received descriptions are made of, declared once.
void DeclarerClassesProxies();

// ---- serving side ----

// Publishes on AListe the proxy service answering with AListe's own proxies.
void PublierGestionProxies(objectdb::TListeProxiesServicesInvocables& AListe);
// Publishes on AListe the identification service: base kind to the
// identifier of that base's list.
void PublierIdentificationBase(objectdb::TListeProxiesServicesInvocables& AListe,
                               std::map<Cardinal, TGUID> AListesParTypeDeBase);

}  // namespace serverlink
