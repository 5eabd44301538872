#pragma once
// Administration handlers: the list of journals with their current file,
// one journal's current file, and the current black list. They show what
// clients sent and who they are, so they serve the local machine only until
// SetPlagesAdresses names the administration addresses.
#include "webserver/TraitementRequeteHttp.h"

namespace webserver {

class TBlackListServeurHttp;

// Without argument: the list; with "journal" = a journal's name: its current file.
class TTraitementRequeteJournaux : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteJournaux() { SetPlagesAdresses(u"127.0.0.1"); }
  void ComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse) override;
};

class TTraitementRequeteBlackList : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteBlackList(TBlackListServeurHttp& AListe) : FListe(AListe) { SetPlagesAdresses(u"127.0.0.1"); }
  void ComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse) override;

 private:
  TBlackListServeurHttp& FListe;
};

}  // namespace webserver
