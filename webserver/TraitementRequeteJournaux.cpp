#include "webserver/TraitementRequeteJournaux.h"

#include <fstream>
#include <sstream>

#include "platform/Texte.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;

void TTraitementRequeteJournaux::ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) {
  AReponse.NonCachableEtendu();
  const String demande = AConnexion.GetArgument(u"journal");
  if (!demande.empty()) {
    // Only a journal of the list can be read: the name never becomes a path.
    for (auto* j : TJournalHttp::Journaux()) {
      if (j->GetNom() != demande) continue;
      const auto fichier = j->GetFichierCourant();
      std::ifstream f(fichier, std::ios::binary);
      if (!f) break;
      std::stringstream s;
      s << f.rdbuf();
      AReponse.CorpsOctets = s.str();
      AReponse.TypeMime = TTypesMIME::DepuisExtension(platform::U16(fichier.extension().string()));
      if (AReponse.TypeMime == TTypesMIME::C_ApplicationOctetStream()) AReponse.TypeMime = TTypesMIME::C_TextPlain();
      return;
    }
    return AReponse.NotFound();
  }
  String page = u"<HTML><BODY><TABLE border=\"1\"><TR><TH>Journal</TH><TH>Actif</TH><TH>Fichier</TH></TR>";
  for (auto* j : TJournalHttp::Journaux()) {
    page += u"<TR><TD><A href=\"?journal=" + platform::U16(EncoderPourcent(platform::U8(j->GetNom()))) + u"\">" +
            EchapperHtml(j->GetNom()) + u"</A></TD><TD>" + (j->GetActif() ? u"oui" : u"non") + u"</TD><TD>" +
            EchapperHtml(platform::U16(j->GetFichierCourant().filename().string())) + u"</TD></TR>";
  }
  AReponse.Corps = page + u"</TABLE></BODY></HTML>";
}

void TTraitementRequeteBlackList::ComposerReponse(TKxConnexionHttp&, bool, TReponseHttp& AReponse) {
  AReponse.NonCachableEtendu();
  AReponse.Corps = FListe.ComposerPageBlackListEnCours();
}

}  // namespace webserver
