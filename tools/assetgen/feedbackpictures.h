#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The pictures of the quiz result view: three stars and a word of praise
// or encouragement, drawn in chalk on a transparent ground so that they
// sit on the blackboard behind the result.
namespace FeedbackPictures {

struct Picture
{
    QString fileName; // below pics/feedback/oktavenquiz/
    QImage image;
};

// Twice the 378 × 213 the phone layout shows, so they stay sharp.
constexpr int kWidth = 756;
constexpr int kHeight = 426;

QList<Picture> paintAll();

} // namespace FeedbackPictures
