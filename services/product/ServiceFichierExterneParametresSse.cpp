#include "services/product/ServiceFichierExterneParametresSse.h"

#include <charconv>

#include "core/DictionnaireExtensions.h"
#include "platform/ClientIcap.h"
#include "platform/Texte.h"

namespace services::product {

namespace {

std::optional<unsigned> Nombre(std::string_view ATexte, unsigned AMax) {
  unsigned v = 0;
  const auto [fin, ec] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), v);
  if (ec != std::errc() || fin != ATexte.data() + ATexte.size() || ATexte.empty() || v > AMax) return std::nullopt;
  return v;
}

std::optional<std::array<core::Byte, 4>> AdresseIPv4(std::string_view ATexte) {
  std::array<core::Byte, 4> a{};
  for (size_t i = 0; i < 4; ++i) {
    const size_t point = i < 3 ? ATexte.find('.') : ATexte.size();
    if (point == std::string_view::npos) return std::nullopt;
    const auto octet = Nombre(ATexte.substr(0, point), 255);
    if (!octet) return std::nullopt;
    a[i] = static_cast<core::Byte>(*octet);
    ATexte = i < 3 ? ATexte.substr(point + 1) : std::string_view();
  }
  return a;
}

}  // namespace

TParametresSseServeurHttp::TParametresSseServeurHttp(platform::NoeudXml ARacine) : core::TObjetInterfacable(true) {
  const platform::NoeudXml section = ARacine ? ARacine.Enfant(kSectionAntiVirus) : platform::NoeudXml();
  auto cle = [&](const char16_t* ANom) -> std::optional<String> {
    const platform::NoeudXml n = section ? section.Enfant(ANom) : platform::NoeudXml();
    if (!n) return std::nullopt;
    return String(n.Texte());
  };
  FParametres.FInterrogerServeur = cle(u"ACTIF").value_or(u"0") == u"1";
  FParametres.FNomServeur = cle(u"NOM").value_or(u"");
  FParametres.FTypeDeClient = cle(u"TYPECLIENT").value_or(u"");
  FParametres.FCheminSocketLocale = cle(u"SOCKET").value_or(u"");
  if (const auto port = cle(u"PORT")) {
    if (const auto p = Nombre(platform::U8(*port), 65535); p && *p)
      FParametres.FPortIpServeur = static_cast<core::Word>(*p);
    else
      FRefus = u"le port \u00AB " + *port + u" \u00BB n'est pas un port TCP";
  }
  if (const auto adresse = cle(u"ADRESSE")) {
    const auto a = AdresseIPv4(platform::U8(*adresse));
    if (a && platform::EstAdresseBouclage(*a))
      FParametres.FAdresseIpServeur = *a;
    else
      FRefus = u"l'adresse \u00AB " + *adresse + u" \u00BB n'est pas une adresse de bouclage de cette machine";
  }
  if (FRefus.empty()) return;
  // Nothing reaches another machine: every scan fails, and so every file is
  // refused while scanning is on.
  FParametres.FAdresseIpServeur = {0, 0, 0, 0};
  FParametres.FCheminSocketLocale.clear();
  core::AjouterEvenementJournaux(u"AntiVirus", core::kPrioriteAnomalie, 1,
                                 u"Serveur anti-virus refus\u00E9 : " + FRefus + u".",
                                 u"Param\u00E8tres anti-virus");
}

bool TParametresSseServeurHttp::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IParametresSse>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

std::vector<core::TGUID> EnregistrerParametresSse(core::IPersistanceParametresApplicatif& APersistance) {
  const auto parametres = core::CreerRef<TParametresSseServeurHttp>(APersistance.GetNodeRoot());
  core::TSingletonDictionnaireExtensions::AjouterExtension(IParametresSse::IID,
                                                          static_cast<IParametresSse*>(parametres.Get()));
  return {IParametresSse::IID};
}

}  // namespace services::product
