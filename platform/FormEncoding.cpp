/*
 * Joins the encoded pairs in list order, repeated names included.
 */
#include "platform/FormEncoding.h"

#include <QUrl>

namespace platform {

QByteArray EncodeForm(const FormFields& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // A literal & becomes %26 and = becomes %3D, so neither can split a pair.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

} // namespace platform
