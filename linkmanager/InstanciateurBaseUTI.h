#pragma once
// The factories of this program's users base, made once in client mode:
// TInstanciateurBaseUTIVLQClient makes the in-memory base and its stored
// form (single profile, the product's name, the four initial-row managers),
// and gives the base of rank 0 the users base's remote services on the
// server, reached through the active network peer.
//
// LireBaseUtilisateursRecue reads the base the database server sends
// (TCommandeRecupererBaseUtilisateurs) into a new base of the factory, and
// refuses it whole when it does not read or lacks one of its built-in rows
// (the single profile, the super-user, the guest, the administration
// group): the caller keeps the copy it had. While it reads, the base has no
// services, so the initial-row managers only find rows and create none.
// Its messages carry counts and causes, never a login or a password.
#include <memory>

#include "app/ListeNetBases.h"
#include "core/Flux.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "objectdb/Interlocuteurs.h"

namespace formats::shared {
class TNetBaseUtilisateurs;
}

namespace linkmanager {

class TInstanciateurBaseUTI : public app::TCustomInstanciateurBase {
 public:
  explicit TInstanciateurBaseUTI(model::shared::TypeModeBaseUtilisateur AMode) : FMode(AMode) {}
  // The users base's file formatters.
  core::TRef<objectdb::IListeNetFormatterClass> GetListeNetFormatterClass() override;

  model::shared::TypeModeBaseUtilisateur FMode;
};

class TInstanciateurBaseUTIClient : public TInstanciateurBaseUTI {
 public:
  using TInstanciateurBaseUTI::TInstanciateurBaseUTI;
  // The base of rank 0 gets the remote services of its peer (three
  // synchronous calls); raises when they cannot be fetched.
  void ApresInstanciation(objectdb::TNetBase& ANetBase) override;
  // FInterlocuteur when set, else the active network peer (the server peer
  // when there is one).
  virtual objectdb::TInterlocuteur* Interlocuteur();

  // The peer of the base being made: the users base's services read and
  // write its rows in its own context, which the school base's peer does
  // not know. Not owned.
  objectdb::TInterlocuteur* FInterlocuteur = nullptr;
};

class TInstanciateurBaseUTIVLQClient : public TInstanciateurBaseUTIClient {
 public:
  TInstanciateurBaseUTIVLQClient() : TInstanciateurBaseUTIClient(model::shared::TypeModeBaseUtilisateur::modeCli) {}
  void InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                      app::TNetBaseDetenue& ANetBase) override;
};

// A users base made by a factory: its in-memory base and its stored form.
struct TBaseUtilisateursRecue {
  TBaseUtilisateursRecue() = default;
  ~TBaseUtilisateursRecue();
  TBaseUtilisateursRecue(const TBaseUtilisateursRecue&) = delete;
  TBaseUtilisateursRecue& operator=(const TBaseUtilisateursRecue&) = delete;

  model::shared::TBaseXiUtilisateurs* Xi() const;
  formats::shared::TNetBaseUtilisateurs* Net() const;

  std::unique_ptr<objectdb::TBaseXi> BaseXi;
  // The peer its remote services go through, in its context.
  std::unique_ptr<objectdb::TInterlocuteurServeur> Interlocuteur;
  app::TNetBaseDetenue NetBase;  // freed first: it points at both
};

// AFlux (the stored base, read from its start) into a new base of rank 0
// of AFabrique; null with AErreur when refused.
std::unique_ptr<TBaseUtilisateursRecue> LireBaseUtilisateursRecue(TInstanciateurBaseUTI& AFabrique,
                                                                  core::TStream& AFlux, core::String& AErreur);

// The stored form of a users base, as the server sends it and an archive
// keeps it; false when it could not be written.
bool EcrireBaseUtilisateurs(objectdb::TNetBase& ABase, std::vector<uint8_t>& AOctets);

}  // namespace linkmanager
