#include "webserver/TraitementRequeteHttp.h"


#include "platform/Texte.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;

bool TTraitementRequeteHttp::Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (FPlages.EstVide()) return true;
  // Through a trusted proxy the peer is the proxy, whoever its client is:
  // only the forwarded client counts then.
  if (FPlages.Contient(AConnexion.GetAdresseClient())) return true;
  AReponse.Forbidden();
  return false;
}

void TTraitementRequeteHttp::ComposerPageMessage(TReponseHttp& AReponse, core::StringView ATitre,
                                                 core::StringView AMessage) {
  AReponse.TypeMime = TTypesMIME::C_TextHtml();
  AReponse.Corps = String(ATitre) + u"<BR>" + String(AMessage);
}

bool TTraitementRequeteHttp::VerifierEtComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre,
                                                       TReponseHttp& AReponse) {
  if (!Verifier(AConnexion, AReponse)) return false;
  ComposerReponse(AConnexion, AParametre, AReponse);
  return true;
}

TFiltrePrefixe::TFiltrePrefixe(core::StringView APrefixe) : FPrefixe(MinusculeAscii(APrefixe)) {}

bool ChargerFichierDansReponse(const TListeChemins& AChemins, core::StringView ANom, TReponseHttp& AReponse) {
  std::string contenu;
  std::filesystem::path chemin;
  uint64_t taille = 0;
  int64_t date = 0;
  if (!AChemins.Lire(ANom, contenu, &chemin, &taille, &date)) return false;
  AReponse.Statut = 200;
  AReponse.CorpsStream.reset();
  AReponse.CorpsOctets = std::move(contenu);
  AReponse.CleCache = chemin.string() + "|" + std::to_string(taille) + "|" + std::to_string(date);
  AReponse.TypeMime = TTypesMIME::DepuisExtension(platform::U16(chemin.extension().string()));
  AReponse.Compressible = TTypesMIME::EstCompressible(AReponse.TypeMime);
  return true;
}

void TTraitementRequeteFichier::ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) {
  const std::string& methode = AConnexion.Requete().Methode;
  if (methode != "GET" && methode != "HEAD") {
    AReponse.Statut = 405;
    AReponse.AjouterEntete(u"Allow", u"GET, HEAD");
    AReponse.Corps = u"<HTML><BODY>405 Method Not Allowed</BODY></HTML>";
    return;
  }
  String chemin = AConnexion.FPath;
  if (chemin.empty() || chemin.back() == u'/') chemin += u"index.html";
  if (!ChargerFichierDansReponse(AConnexion.Serveur().ListeChemins, chemin, AReponse)) AReponse.NotFound();
}

}  // namespace webserver
