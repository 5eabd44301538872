#include "serverlink/OrdreDeclencherException.h"

#include "objectdb/Interlocuteurs.h"
#include "platform/Texte.h"
#include "serverlink/CanalLien.h"
#include "serverlink/OrdresVerificationBases.h"

namespace serverlink {

TRef<core::IResultat> TOrdreDeclencherException::TraiterOrdre() {
  throw EExceptionDistante(GetValeurParametreString(1), GetValeurParametreString(2));
}

std::unique_ptr<TOrdreDeclencherException, core::TLibereur> OrdrePourException(const std::exception& x) {
  std::unique_ptr<TOrdreDeclencherException, core::TLibereur> o(core::Creer<TOrdreDeclencherException>());
  o->SetTemporaire(false);
  String classe = u"Exception";
  if (const auto* d = dynamic_cast<const EExceptionDistante*>(&x))
    classe = d->ClasseDistante;
  else if (const auto* t = dynamic_cast<const core::TObject*>(&x))
    classe = t->ClassName();
  o->SetValeurParametreString(1, classe);
  o->SetValeurParametreString(2, platform::Utf8VersUtf16(x.what()));
  return o;
}

std::string ReponseException(const std::exception& x) { return SerialiserOrdre(*OrdrePourException(x), true); }

std::string ExecuterEtRepondre(objectdb::TOrdreReseau& ordre, bool reponseAttendue,
                               const std::function<void(const std::exception&)>& echec,
                               const std::function<void(const std::function<void()>&)>& autour) {
  try {
    const auto traiter = [&] {
      core::IgnorerResultat(ordre.TraiterLocalement(&ordre),
                            u"kept by the order as its parameter 0, which its answer carries");
    };
    if (autour)
      autour(traiter);
    else
      traiter();
    return reponseAttendue ? SerialiserOrdre(ordre, false) : std::string();
  } catch (const std::exception& x) {
    if (echec) echec(x);
    return reponseAttendue ? ReponseException(x) : std::string();
  }
}

namespace {
bool EgalSansCasseAscii(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  auto bas = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (bas(a[i]) != bas(b[i])) return false;
  return true;
}
}  // namespace

TRef<core::IResultat> LireReponseOrdre(objectdb::TOrdreReseau& ordre, const std::string& reponse,
                                       const std::function<void(const std::string&)>& journal) {
  core::TMemoryStream flux(std::vector<uint8_t>(reponse.begin(), reponse.end()));
  core::IInterface* contexte = ordre.FInterlocuteur ? ordre.FInterlocuteur->FContexteSerialisation.Get() : nullptr;
  auto f = FormateurLien(&flux, contexte);
  String nom;
  if (f->ReadString(nom) < 0) nom = u"NIL";
  if (EgalSansCasseAscii(nom, ordre.ClassName())) {
    core::TFSModeReponse::Format()->DeserialiserObjet(&ordre, f.get());
    return ordre.GetValeurParametreResultat(0);
  }
  const String inattendue =
      core::FormaterMessage(u"Réponse inattendue du serveur \"%s\" au lieu de \"%s\"", {nom, ordre.ClassName()});
  if (!EgalSansCasseAscii(nom, TOrdreDeclencherException::ClasseStatique()->Nom)) {
    if (journal) journal(platform::Utf16VersUtf8(inattendue));
    throw objectdb::EExceptionNet(inattendue);
  }
  flux.SetPosition(0);
  std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> autre;
  try {
    autre = objectdb::LireOrdreAutorise(*f, core::TFSModeRequete::Format(), {TOrdreDeclencherException::ClasseStatique()});
  } catch (const EExceptionDistante&) {
    throw;
  } catch (const std::exception&) {
    throw objectdb::EExceptionNet(inattendue);
  }
  return autre->TraiterLocalement(autre.get());
}

void DeclarerOrdresLien() {
  static const bool kDeclares = [] {
    core::TSerializable::Declarer<TOrdreDeclencherException>();
    core::TSerializable::Declarer<TOrdreDemanderEnregistrementBaseClientEtServeur>();
    core::TSerializable::Declarer<TCommandeEnregistrerBaseClientEtServeur>();
    return true;
  }();
  (void)kDeclares;
}

}  // namespace serverlink
